/*
 * Reads a sound log line by line into starts, marks and the limiter's figures, and sorts clips
 * into kinds by the folder their path begins with. The word after the second decides what a line
 * is; one that is neither a mark nor a limiter line is taken for a start, with that word as its
 * gain.
 */
#include "mixcheck/SoundLog.h"

#include <sstream>
#include <stdexcept>

namespace mixcheck {

namespace {

bool StartsWith(const std::string& path, std::string_view start) {
    return path.starts_with(start);
}

/// What follows the gain: the path, then what the log knows of the clip.
SoundLog::Start ReadStart(double second, const std::string& gain, std::istringstream& words) {
    // `std::stod` throws when the word does not begin with a number, so a malformed gain ends the
    // whole reading.
    SoundLog::Start start{.second = second, .gain = std::stod(gain)};
    words >> start.path;
    std::string word;
    while (words >> word) {
        if (word == "loop") {
            start.loops = true;
        } else {
            start.length = std::stod(word);
        }
    }
    return start;
}

} // namespace

bool IsMusic(const std::string& path) {
    return StartsWith(path, "sounds/music/");
}

bool IsStep(const std::string& path) {
    return StartsWith(path, "sounds/steps/");
}

bool IsInterface(const std::string& path) {
    return StartsWith(path, "sounds/ui/");
}

std::optional<double> SoundLog::MusicStart() const {
    // Takes the first music in the order of the log, not the smallest second.
    for (const Start& start : starts) {
        if (IsMusic(start.path)) {
            return start.second;
        }
    }
    return std::nullopt;
}

SoundLog ReadSoundLog(std::istream& lines) {
    SoundLog log;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        double second = 0;
        std::string word;
        // Blank lines, and those that do not begin with a number and a word, are passed over.
        if (!(words >> second >> word)) {
            continue;
        }
        if (word == "mark") {
            SoundLog::Mark mark{.second = second};
            words >> mark.name;
            log.marks.push_back(mark);
        } else if (word == "limiter") {
            SoundLog::Limiting limiting;
            // A line that ends early leaves the figures it lacks at 0.
            words >> limiting.frames >> limiting.framesTurnedDown >>
                limiting.framesOverOneDecibel >> limiting.deepestDecibels;
            log.limiting = limiting;
        } else {
            log.starts.push_back(ReadStart(second, word, words));
        }
    }
    return log;
}

} // namespace mixcheck
