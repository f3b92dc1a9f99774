/*
 * Plays music and effects through one shared handler, made from a template on first need and kept
 * across scenes. Effects asked for by key pass through AudibleClip, which finds the clip in the
 * database loaded by OnCreate and gives nothing while sounds are off. The music and sound switches
 * act on the sources at once but are stored only by SaveAudioSettings. Pausing and resuming follow
 * the user's current session.
 */
#include "framework/audio/AudioHandler.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Control.h"
#include "framework/user/User.h"

namespace Nerith::Core {

namespace {

constexpr std::string_view musicSwitchKey = "music";
constexpr std::string_view soundsSwitchKey = "sounds";

bool IsStoredOn(std::string_view key, bool fallback) {
    // Only a stored 1 counts as on; a key that was never stored takes the fallback.
    return Preferences::GetInt(key, fallback ? 1 : 0) == 1;
}

void SwitchSource(AudioSource& source, bool on) {
    // A source already in the wanted state is left alone, so music that is playing is not started
    // again.
    if (on == source.IsPlaying()) {
        return;
    }
    if (on) {
        source.Play();
    } else {
        source.Stop();
    }
}

void PlayOnce(AudioSource& source, Ref<AudioClip> clip, float volume, float pitch) {
    // Pitch belongs to the source, not to the single shot, so it stays set until the next call
    // here.
    source.pitch = pitch;
    source.PlayOneShot(clip, volume);
}

} // namespace

SKERRY_REGISTER(AudioHandler);

void AudioHandler::Channel::Describe(Type<Channel>& type) {
    type.Field("channelName", &Channel::channelName);
    type.Field("channelSource", &Channel::channelSource).Required();
}

void AudioHandler::Describe(Type<AudioHandler>& type) {
    type.Field("channels", &AudioHandler::channels);
    type.Field("defaultSoundOnState", &AudioHandler::defaultSoundOnState);
    type.Field("defaultMusicOnState", &AudioHandler::defaultMusicOnState);
    type.Field("musicSource", &AudioHandler::musicSource).Required();
    type.Field("soundSource", &AudioHandler::soundSource).Required();
}

// The service

Ref<AudioHandler> AudioHandler::GetInstance() {
    if (!instance) {
        CreateStaticInstance();
    }
    return instance;
}

void AudioHandler::CreateStaticInstance() {
    // GetInstance reads the instance straight after this, so it relies on OnCreate having run by
    // then.
    Instantiate(LoadTemplate("Core Configurations/prefabs/Audio Handler"));
}

void AudioHandler::OnCreate() {
    // A second handler stays passive: it loads nothing here, and OnFirstFrame passes it over too.
    if (instance) {
        return;
    }
    // Set before the switches below, because SetMusicOn and SetSoundsOn reach the sources through
    // the instance and would otherwise change only the flags.
    instance = this;
    audioDatabase = Assets::Load<AudioDatabase>("Core Configurations/AudioDatabase");
    GetNode()->KeepAcrossScenes();

    if (IsStoredOn(musicSwitchKey, defaultMusicOnState)) {
        SetMusicOn(true);
    }
    if (IsStoredOn(soundsSwitchKey, defaultSoundOnState)) {
        SetSoundsOn(true);
    }
    Control::OnSound().Add(this, [](const std::string& sound) { PlayClip(sound); });
}

void AudioHandler::OnFirstFrame() {
    if (instance == this) {
        // The current session is followed now, and later ones as they are announced.
        Follow(User::GetSession());
        User::OnNewSession().Add(this, &AudioHandler::Follow);
    }
}

void AudioHandler::Follow(Ref<UserSession> session) {
    session->onGamePaused.Add(this, &AudioHandler::OnGamePaused);
    session->onGameResume.Add(this, &AudioHandler::OnGameResume);
}

void AudioHandler::OnGamePaused() {
    if (musicOn()) {
        musicSource->Pause();
    }
    // Channels are paused whatever the sound switch says, while OnGameResume starts them only if
    // sounds are on.
    for (const Channel& channel : channels) {
        channel.channelSource->Pause();
    }
}

void AudioHandler::OnGameResume() {
    if (musicOn()) {
        SwitchSource(*musicSource, true);
    }
    if (soundsOn()) {
        for (const Channel& channel : channels) {
            channel.channelSource->Play();
        }
    }
}

// The switches

void AudioHandler::SetSoundsOn(bool on) {
    // The flag is set even when there is no handler yet; the sources follow only if there is one.
    _soundsOn = on;
    if (instance) {
        for (const Channel& channel : instance->channels) {
            // Only the channels are switched here. New effects on the shared sound source are held
            // back by AudibleClip instead.
            SwitchSource(*channel.channelSource, on);
        }
    }
}

void AudioHandler::SetMusicOn(bool on) {
    _musicOn = on;
    if (instance) {
        SwitchSource(*instance->musicSource, on);
    }
}

void AudioHandler::SaveAudioSettings() {
    Preferences::SetInt(musicSwitchKey, musicOn() ? 1 : 0);
    Preferences::SetInt(soundsSwitchKey, soundsOn() ? 1 : 0);
}

// Effects

Ref<AudioClip> AudioHandler::AudibleClip(std::string_view clipKey) {
    // Going through GetInstance creates the handler if needed, which is why callers may use the
    // instance unchecked afterwards. The result is null for an unknown key or with sounds off.
    const Ref<AudioClip>* clip = GetInstance()->audioDatabase->clips.Find(clipKey);
    return clip != nullptr && soundsOn() ? *clip : nullptr;
}

const AudioHandler::Channel* AudioHandler::ChannelAt(int index) const {
    // With three channels, 0 to 2 are valid and anything else gives null. The pointer leads into
    // the list, so it must not outlive a change to it.
    return index >= 0 && index < std::ssize(channels) ? &channels[index] : nullptr;
}

void AudioHandler::PlayClip(std::string_view clipKey, float volume, float pitch) {
    if (const Ref<AudioClip> clip = AudibleClip(clipKey)) {
        PlayOnce(*instance->soundSource, clip, volume, pitch);
    }
}

void AudioHandler::PlayClip(std::string_view clipKey, float volume, float pitch, int channel) {
    const Ref<AudioClip> clip = AudibleClip(clipKey);
    const Channel* chosen = instance->ChannelAt(channel);
    if (clip && chosen != nullptr) {
        PlayOnce(*chosen->channelSource, clip, volume, pitch);
    }
}

void AudioHandler::PlayClip(std::string_view clipKey, float volume, Vector3 pos) {
    // A null clip needs no check here, as CanPlay turns it away.
    PlayClip(AudibleClip(clipKey), volume, pos);
}

bool AudioHandler::CanPlay(const Ref<AudioClip>& clip) {
    // The handler comes first, since creating it may turn sounds on from the stored setting before
    // the switch is read.
    return GetInstance() && soundsOn() && clip;
}

void AudioHandler::PlayClip(Ref<AudioClip> clip, float volume, Vector3 pos) {
    if (CanPlay(clip)) {
        Audio::PlayAt(clip, pos, volume);
    }
}

// A sound from a point needs no node of its own: the mixer places it, and it ends with its clip.
void AudioHandler::PlayClip(Ref<AudioClip> clip, float volume, Vector3 pos, Vector2 distance) {
    if (CanPlay(clip)) {
        Audio::PlayAt(clip, pos, volume, distance);
    }
}

const AudioHandler::Channel* AudioHandler::PlayClipLoop(std::string_view clipKey, int channel) {
    const Ref<AudioClip> clip = AudibleClip(clipKey);
    const Channel* chosen = soundsOn() ? instance->ChannelAt(channel) : nullptr;
    if (clip && chosen != nullptr) {
        chosen->channelSource->clip = clip;
        chosen->channelSource->Play();
    }
    // Null means that sounds are off or the index is out of range. For an unknown key the channel
    // is still returned, with its source untouched.
    return chosen;
}

void AudioHandler::PlayRapid(std::string_view clipKey, float delay) {
    if (const Ref<AudioClip> clip = AudibleClip(clipKey)) {
        // Stops the earlier repeat, so one rapid sound runs at a time. A key that gives no clip
        // leaves the earlier one running.
        StopRapidPlay();
        instance->rapidVar = instance->Start(instance->Repeat(clip, delay));
    }
}

void AudioHandler::StopRapidPlay() {
    if (instance) {
        instance->rapidVar.Stop();
    }
}

Routine AudioHandler::Repeat(Ref<AudioClip> clip, float delay) {
    // Runs until StopRapidPlay ends it. The first shot is immediate: a delay of 0.2 plays at 0,
    // 0.2 and 0.4 game seconds.
    while (true) {
        soundSource->PlayOneShot(clip);
        co_await GameSeconds(delay);
    }
}

// Music

void AudioHandler::LoadMusic(std::string_view musicKey) {
    const Ref<AudioClip>* clip = GetInstance()->audioDatabase->music.Find(musicKey);
    // With music off or an unknown key, the source keeps the clip it had.
    if (clip != nullptr && musicOn()) {
        instance->musicSource->Stop();
        instance->musicSource->clip = *clip;
        instance->musicSource->Play();
    }
}

void AudioHandler::PauseMusic() {
    if (instance && instance->musicSource->IsPlaying()) {
        instance->musicSource->Pause();
    }
}

void AudioHandler::ContinueMusic() {
    // Does nothing until a clip has been set, and leaves music that is already playing alone.
    if (instance && musicOn() && instance->musicSource->clip) {
        SwitchSource(*instance->musicSource, true);
    }
}

} // namespace Nerith::Core
