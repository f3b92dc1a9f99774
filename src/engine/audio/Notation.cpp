/*
 * Turns a written line of music into timed notes. ReadPhrase splits the text into bars and words,
 * and AddWord moves the phrase's step count on by one for each word, so that count is both the
 * length so far and the start of the next note. ReadPitch gives pitches relative to A4, which
 * SemitoneRatio can turn into frequency factors.
 */
#include "engine/audio/Notation.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

namespace {

constexpr int semitonesPerOctave = 12;

float ReadPitch(std::string_view name, const Value& where) {
    // A letter's index is its distance in semitones above C: D is 2, F is 5, B is 11.
    constexpr std::string_view scale = "C D EF G A B";
    constexpr int concertA = 4 * semitonesPerOctave + 9;

    const std::size_t letter = name.empty() ? std::string_view::npos : scale.find(name.front());
    std::string_view rest = name.substr(name.empty() ? 0 : 1);
    const int accidental = rest.starts_with('#') ? 1 : (rest.starts_with('b') ? -1 : 0);
    rest.remove_prefix(accidental != 0 ? 1 : 0);

    const std::optional<int> octave = rest.size() == 1 ? text::ParseInt(rest) : std::nullopt;
    if (letter == std::string_view::npos || !octave) {
        where.Fail(fmt::format("'{}' is not a note", name));
    }
    // "Bb3" gives 3 * 12 + 11 - 1 = 46, which is 11 below concert A at 57.
    const int pitch = *octave * semitonesPerOctave + static_cast<int>(letter) + accidental;
    return static_cast<float>(pitch - concertA);
}

void AddWord(const std::string& word, const Value& where, Phrase& phrase) {
    if (word == "-") {
        for (Phrase::Note& note : phrase.notes) {
            // Only notes that end exactly here grow, so a whole chord is held together, and a "-"
            // after a rest lengthens nothing.
            note.steps += note.step + note.steps == phrase.steps ? 1 : 0;
        }
    } else if (word != ".") {
        for (const std::string& name : text::Split(word, '+')) {
            phrase.notes.push_back({phrase.steps, 1, ReadPitch(name, where)});
        }
    }
    ++phrase.steps;
}

} // namespace

Phrase ReadPhrase(const Value& written) {
    Phrase phrase;
    int barLength = 0;
    for (const std::string& bar : text::Split(text::Replace(written.AsText(), "\n", " "), '|')) {
        const int barStart = phrase.steps;
        for (const std::string& word : text::Split(bar, ' ')) {
            if (!word.empty()) {
                AddWord(word, written, phrase);
            }
        }

        const int length = phrase.steps - barStart;
        // The first bar with any steps sets the length. Empty ones, as before a leading "|", are
        // passed over.
        barLength = barLength == 0 ? length : barLength;
        if (length != 0 && length != barLength) {
            written.Fail(fmt::format("the bar '{}' has {} steps, not {}", bar, length, barLength));
        }
    }
    return phrase;
}

float SemitoneRatio(float semitones) {
    return std::exp2(semitones / semitonesPerOctave);
}

} // namespace engine
