#pragma once

#include "engine/audio/Score.h"
#include "engine/scene/Asset.h"

#include <vector>

namespace engine {

/// A sound or a piece of music, as a recipe in content/sounds. Once there is a sound device, it is
/// synthesised in the background as it is loaded, ahead of its first play. See docs/sound.md.
class AudioClip final : public Asset {
public:
    static void Describe(Type<AudioClip>& type);

    /// In seconds, at pitch 1.
    float Length() const { return _score.length; }
    /// Whether it rings on until it is stopped, as the world's loops do.
    bool Loops() const { return _loop; }
    const Score& GetScore() const { return _score; }

    /// A one-shot that comes sooner than this after the last of the same clip is dropped.
    float minInterval = 0.03f;

    /// Semitones by which one-shots in quick succession are raised, each by the next of these.
    std::vector<float> ladder;

private:
    /// One instrument's line of notes.
    struct Part {
        static void Describe(Type<Part>& type);

        Ref<Instrument> instrument;
        Value notes;
        std::vector<float> at{0}; ///< The seconds at which it is played.
        float step = 0;           ///< Seconds a step; the clip's when 0.
        float volume = 1;
        float transpose = 0;
        int repeat = 1;
        float pan = 0; ///< Any part that is set off centre puts the clip in stereo.
    };

    void OnEnable() override;

    void AddPart(const Part& part);

    std::vector<Part> _parts;
    float _step = 0.1f;
    float _peak = 0.4f;
    float _room = 0;
    /// Seconds that a clip which does not loop rings past its last step, fading out, its notes'
    /// release and its room's tail together; when 0, as long as they take.
    float _ring = 0;
    bool _loop = false;

    Score _score;
};

} // namespace engine
