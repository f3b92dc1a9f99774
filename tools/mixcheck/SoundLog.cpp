#include "mixcheck/SoundLog.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

namespace mixcheck {

namespace {

bool StartsWith(const std::string& path, std::string_view start) {
    return path.starts_with(start);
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

bool IsLoop(const std::string& path) {
    static const std::array<std::string_view, 2> loops{"sounds/events/fire", "sounds/events/virus"};
    return std::ranges::find(loops, path) != loops.end();
}

std::optional<double> SoundLog::MusicStart() const {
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
        if (!(words >> second >> word)) {
            continue;
        }
        if (word == "mark") {
            SoundLog::Mark mark{.second = second};
            words >> mark.name;
            log.marks.push_back(mark);
        } else if (word == "limiter") {
            SoundLog::Limiting limiting;
            words >> limiting.frames >> limiting.framesTurnedDown >>
                limiting.framesOverOneDecibel >> limiting.deepestDecibels;
            log.limiting = limiting;
        } else {
            SoundLog::Start start{.second = second, .gain = std::stod(word)};
            words >> start.path;
            log.starts.push_back(start);
        }
    }
    return log;
}

} // namespace mixcheck
