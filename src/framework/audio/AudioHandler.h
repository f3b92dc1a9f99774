#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioDatabase.h"

#include <string>
#include <string_view>
#include <vector>

namespace Nerith::Core {

class UserSession;

/// Plays the music and the effects, the controls' clicks included, and holds the player's two
/// switches. The first one made serves for the rest of the run; whatever needs it makes it. Unknown
/// keys are ignored, and so is every effect while sounds are off.
class AudioHandler final : public Component {
public:
    /// A source for a looping sound.
    struct Channel {
        static void Describe(Type<Channel>& type);

        std::string channelName;
        Ref<AudioSource> channelSource;
    };

    static void Describe(Type<AudioHandler>& type);

    static Ref<AudioHandler> GetInstance();

    /// Both are false until the handler exists.
    static bool soundsOn() { return *_soundsOn; }
    static bool musicOn() { return *_musicOn; }

    /// Neither stores its switch: `SaveAudioSettings` does.
    static void SetSoundsOn(bool on);
    static void SetMusicOn(bool on);
    static void SaveAudioSettings();

    /// Heard alike everywhere.
    static void PlayClip(std::string_view clipKey, float volume = 1, float pitch = 1);
    static void PlayClip(std::string_view clipKey, float volume, float pitch, int channel);

    /// From a point of the world.
    static void PlayClip(std::string_view clipKey, float volume, Vector3 pos);
    static void PlayClip(Ref<AudioClip> clip, float volume, Vector3 pos);

    /// In full up to `distance.x` from the listener, and silent from `distance.y` on.
    static void PlayClip(Ref<AudioClip> clip, float volume, Vector3 pos, Vector2 distance);

    /// Null while sounds are off, or when there is no such channel.
    static const Channel* PlayClipLoop(std::string_view clipKey, int channel);

    /// Again and again, `delay` seconds of game time apart, in place of what was repeating.
    static void PlayRapid(std::string_view clipKey, float delay);
    static void StopRapidPlay();

    static void LoadMusic(std::string_view musicKey);
    static void PauseMusic();
    static void ContinueMusic();

    std::vector<Channel> channels;
    bool defaultSoundOnState = true;
    bool defaultMusicOnState = true;
    Ref<AudioSource> musicSource;
    Ref<AudioSource> soundSource;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    static void CreateStaticInstance();

    /// Empty for an unknown key, and while sounds are off.
    static Ref<AudioClip> AudibleClip(std::string_view clipKey);
    static bool CanPlay(const Ref<AudioClip>& clip);

    const Channel* ChannelAt(int index) const;
    void Follow(Ref<UserSession> session);
    void OnGamePaused();
    void OnGameResume();
    Routine Repeat(Ref<AudioClip> clip, float delay);

    inline static Ref<AudioHandler> instance;
    inline static Resettable<bool> _soundsOn;
    inline static Resettable<bool> _musicOn;

    Ref<AudioDatabase> audioDatabase;
    RoutineHandle rapidVar;
};

} // namespace Nerith::Core
