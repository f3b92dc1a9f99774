/*
 * Turns a clip's recipe into a `Score`: a flat list of timed notes, each pointing to its timbre by
 * index, and a total length. `OnEnable` starts the score afresh, lets `AddPart` append each part,
 * and hands the clip to the mixer last, once the score is whole.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Notation.h"

namespace engine {

SKERRY_REGISTER(AudioClip);

namespace {

constexpr float concertPitch = 440;

} // namespace

void AudioClip::Part::Describe(Type<Part>& type) {
    type.Field("instrument", &Part::instrument).Required();
    type.Field("notes", &Part::notes);
    type.Field("at", &Part::at);
    type.Field("step", &Part::step);
    type.Field("volume", &Part::volume);
    type.Field("transpose", &Part::transpose);
    type.Field("repeat", &Part::repeat);
    type.Field("pan", &Part::pan);
}

void AudioClip::Describe(Type<AudioClip>& type) {
    type.Folder("sounds");
    type.Field("parts", &AudioClip::_parts).Required();
    type.Field("step", &AudioClip::_step);
    type.Field("peak", &AudioClip::_peak);
    type.Field("room", &AudioClip::_room);
    type.Field("ring", &AudioClip::_ring);
    type.Field("loop", &AudioClip::_loop);
    type.Field("minInterval", &AudioClip::minInterval);
    type.Field("ladder", &AudioClip::ladder);
}

void AudioClip::OnEnable() {
    // Assigning a whole new score also drops the notes and timbres of any earlier enabling. A loop
    // gets no fade, even if `_ring` is set.
    _score = {.peak = Clamp01(_peak), .room = _room, .fade = _loop ? 0 : _ring, .loops = _loop};

    for (const Part& part : _parts) {
        AddPart(part);
    }
    Service<Mixer>().Prepare(this);
}

void AudioClip::AddPart(const Part& part) {
    const Phrase phrase = ReadPhrase(part.notes);
    const float step = part.step > 0 ? part.step : _step;
    // `at` is tested for being empty before its minimum is taken, as an empty range has none.
    if (phrase.notes.empty() || step <= 0 || part.repeat < 1 || part.at.empty() ||
        std::ranges::min(part.at) < 0) {
        part.notes.Fail("a part needs notes, a step above 0, and a start of 0 or later");
    }

    // Taken before the push below, so it is the index that this part's instrument is about to get.
    const int timbre = static_cast<int>(_score.timbres.size());
    _score.isStereo = _score.isStereo || part.pan != 0;
    _score.timbres.push_back(*part.instrument);

    const auto secondsIn = [step](int steps) { return step * static_cast<float>(steps); };
    for (const float start : part.at) {
        for (int round = 0; round < part.repeat; ++round) {
            for (const Phrase::Note& note : phrase.notes) {
                // With a step of 0.1, a phrase of 8 steps and a start at 1, the note at step 2 of
                // the second round starts at 1 + 0.1 * (8 + 2) = 2 seconds.
                _score.notes.push_back({
                    .timbre = timbre,
                    .start = start + secondsIn(round * phrase.steps + note.step),
                    .held = secondsIn(note.steps),
                    .frequency = concertPitch * SemitoneRatio(note.semitones + part.transpose),
                    .volume = part.volume,
                    .pan = Clamp(part.pan, -1, 1),
                });
            }
        }
    }

    // The latest start decides the end: starts at 0 and 4, with 2 rounds of 8 steps of 0.1, end at
    // 4 + 1.6 = 5.6 seconds.
    const float end = std::ranges::max(part.at) + secondsIn(part.repeat * phrase.steps);
    const float ringing =
        _ring > 0 ? _ring : part.instrument->release + (_room > 0 ? Score::roomTail : 0);
    // The longest part sets the length. A loop leaves the ringing out, so that it comes round in
    // time with its steps.
    _score.length = std::max(_score.length, _loop ? end : end + ringing);
}

} // namespace engine
