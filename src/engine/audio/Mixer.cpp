#include "engine/audio/Mixer.h"

#include "engine/audio/Notation.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {

namespace {

constexpr std::size_t usualVoiceCount = 64;

/// Seconds without a repeat that end a burst.
constexpr double burstGap = 0.45;

/// A burst that has climbed its ladder goes round this many of the top rungs.
constexpr std::size_t topRungs = 3;

constexpr float lowestPitch = 0.01f;

/// How long a one-shot waits for its clip's synthesis, of real time, for the synthesis runs at the
/// wall clock's pace whatever the game's clock does. A sound up to about 0.15 s behind what it
/// goes with is still heard as its sound; later than that, a fanfare for a building long finished
/// is worse than none, and it is dropped. A fanfare takes about 5 ms to synthesise.
constexpr std::chrono::milliseconds longestWaitToStart{150};

/// A sound this many units to one side is as far off centre as any gets.
constexpr float panDistance = 8;
constexpr float widestPan = 0.6f;

float PitchOf(const Mixer::Voice& voice) {
    return std::max(voice.pitch * (voice.source ? voice.source->pitch : 1), lowestPitch);
}

bool Loops(const Mixer::Voice& voice) {
    return !voice.isOneShot && voice.source && voice.source->loop;
}

/// Music and loops keep their clock, and join part-way, as they would have been heard.
bool HoldsItsClock(const Mixer::Voice& voice) {
    return voice.isWaiting && !Loops(voice);
}

bool HasWaitedTooLong(const Mixer::Voice& voice) {
    return HoldsItsClock(voice) &&
           std::chrono::steady_clock::now() - voice.askedAt > longestWaitToStart;
}

float RungOf(const std::vector<float>& ladder, std::size_t count) {
    if (count < ladder.size()) {
        return ladder[count];
    }
    const std::size_t round = std::min(topRungs, ladder.size());
    return round == 0 ? 0 : ladder[ladder.size() - round + (count - ladder.size()) % round];
}

} // namespace

Mixer::Mixer() {
    _voices.reserve(usualVoiceCount);
    _bursts.reserve(usualVoiceCount);
}

void Mixer::Prepare(Ref<AudioClip> clip) {
    _clips.push_back(clip);
    if (_output) {
        _output->Prepare(clip);
    }
}

void Mixer::Play(Voice voice) {
    if (!voice.clip || (voice.isOneShot && !JoinBurst(voice))) {
        return;
    }
    voice.askedAt = std::chrono::steady_clock::now();
    _voices.push_back(voice);
    Sound(_voices.back());
    onPlayed(voice.clip, ToneOf(voice).gain);
}

void Mixer::SetPaused(const AudioSource& source, bool paused) {
    for (Voice& voice : _voices) {
        if (voice.source == &source) {
            voice.isPaused = paused;
            Sound(voice);
        }
    }
}

template <class Predicate>
void Mixer::CutIf(Predicate predicate) {
    std::erase_if(_voices, [&](const Voice& voice) {
        const bool isCut = predicate(voice);
        if (isCut && voice.channel) {
            _output->Cut(*voice.channel);
        }
        return isCut;
    });
}

void Mixer::Stop(const AudioSource& source) {
    CutIf([&](const Voice& voice) { return voice.source == &source; });
}

void Mixer::StopClip(const AudioSource& source) {
    CutIf([&](const Voice& voice) { return voice.source == &source && !voice.isOneShot; });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(
        _voices, [&](const Voice& voice) { return voice.source == &source && !voice.isPaused; });
}

bool Mixer::IsClipPaused(const AudioSource& source) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) {
        return voice.source == &source && !voice.isOneShot && voice.clip == source.clip &&
               voice.isPaused;
    });
}

void Mixer::SetPaused(bool paused) {
    _isPaused = paused;
    SoundAll();
}

void Mixer::SetVolume(float volume) {
    _volume = Clamp01(volume);
    SoundAll();
}

void Mixer::SetOutput(std::unique_ptr<AudioOutput> output) {
    for (Voice& voice : _voices) {
        voice.channel.reset();
        voice.askedAt = std::chrono::steady_clock::now();
    }
    _output = std::move(output);
    if (_output) {
        std::erase_if(_clips, [](const Ref<AudioClip>& clip) { return !clip; });
        for (const Ref<AudioClip>& clip : _clips) {
            _output->Prepare(clip);
        }
    }
}

void Mixer::EndFrame() {
    // A voice that could not start before (its clip was still being synthesised) is heard from the
    // beginning of the mix that comes next, so it starts where its clock stood before this frame:
    // at its beginning for a one-shot, whose clock was held while it waited.
    SoundAll();
    for (Voice& voice : _voices) {
        if (Progress(voice)) {
            continue;
        }

        if (voice.channel) {
            _output->Release(*voice.channel);
        }
        if (!voice.isOneShot && voice.source && voice.source->removeWhenDone) {
            Destroy(voice.source->GetNode());
        }
        voice.clip = nullptr;
    }
    std::erase_if(_voices, [](const Voice& voice) { return !voice.clip; });
}

void Mixer::SoundAll() {
    for (Voice& voice : _voices) {
        Sound(voice);
    }
}

bool Mixer::JoinBurst(Voice& voice) {
    // One that nobody can hear must not crowd out one that is near.
    if (ToneOf(voice).gain <= 0) {
        return true;
    }

    const double now = Time::PreciseRealNow();
    std::erase_if(_bursts, [now](const Burst& burst) {
        return !burst.clip ||
               now - burst.lastTime > std::max<double>(burstGap, burst.clip->minInterval);
    });

    auto burst = std::ranges::find(_bursts, voice.clip, &Burst::clip);
    if (burst == _bursts.end()) {
        burst = _bursts.insert(burst, {voice.clip});
    } else if (now - burst->lastTime < voice.clip->minInterval) {
        return false;
    }

    burst->lastTime = now;
    voice.pitch *= SemitoneRatio(RungOf(voice.clip->ladder, burst->count++));
    return true;
}

bool Mixer::Progress(Voice& voice) const {
    if (!voice.clip) {
        return false;
    }
    if (HasWaitedTooLong(voice)) {
        Log::Warning("Dropped {}: it was not synthesised within {} ms of being played",
                     voice.clip->Path(), longestWaitToStart.count());
        return false;
    }
    if (HoldsItsClock(voice)) {
        return true;
    }
    if (!_isPaused && !voice.isPaused) {
        voice.time += Time::RealDelta() * PitchOf(voice);
    }
    if (Loops(voice)) {
        voice.time = Repeat(voice.time, voice.clip->Length());
        return true;
    }
    return voice.time < voice.clip->Length();
}

void Mixer::Sound(Voice& voice) const {
    if (!_output || !voice.clip) {
        return;
    }

    const AudioOutput::Tone tone = ToneOf(voice);
    if (voice.channel) {
        _output->Adjust(*voice.channel, tone);
        return;
    }
    if (tone.gain <= 0 || HasWaitedTooLong(voice)) {
        return;
    }
    voice.isWaiting = !_output->IsReady(voice.clip);
    if (!voice.isWaiting) {
        voice.channel = _output->Start(voice.clip, voice.time, tone);
    }
}

AudioOutput::Tone Mixer::ToneOf(const Voice& voice) const {
    AudioOutput::Tone tone{.gain = _volume * voice.volume,
                           .pitch = PitchOf(voice),
                           .loops = Loops(voice),
                           .isPaused = _isPaused || voice.isPaused};

    if (const AudioSource* source = voice.source.Get()) {
        tone.gain *= source->volume;
        Place(tone, source->Position(), {source->minDistance, source->maxDistance},
              source->spatialBlend);
    } else {
        Place(tone, voice.position, voice.range, 1);
    }
    tone.gain = Clamp01(tone.gain);
    return tone;
}

void Mixer::Place(AudioOutput::Tone& tone, Vector3 position, Vector2 range, float blend) const {
    if (listeners.empty()) {
        return;
    }

    const Node& ears = *listeners.back()->GetNode();
    const Vector3 offset = position - ears.Position();
    const float distance = glm::length(offset);
    const float nearness = distance >= range.y ? 0 : 1 - InverseLerp(range.x, range.y, distance);

    tone.gain *= Lerp(1, nearness, blend);
    tone.pan = blend * widestPan * Clamp(glm::dot(offset, ears.Right()) / panDistance, -1, 1);
}

} // namespace engine
