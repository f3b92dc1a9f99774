#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace mixcheck {

/// What the game's sound log holds: each sound that started, with its second and the gain it
/// started at; the marks that its script set; and, at the end, how its limiter acted.
struct SoundLog {
    struct Start {
        double second = 0;
        double gain = 0; ///< For its volume and its distance; 0 out of earshot.
        std::string path;
        /// Seconds that its clip lasts at its own pitch; none when the log does not say.
        std::optional<double> length;
        bool loops = false; ///< It rings until it is stopped, as the world's loops do.
    };
    struct Mark {
        double second = 0;
        std::string name;
    };
    struct Limiting {
        std::size_t frames = 0;
        std::size_t framesTurnedDown = 0;
        std::size_t framesOverOneDecibel = 0;
        double deepestDecibels = 0;
    };

    std::vector<Start> starts;
    std::vector<Mark> marks;
    std::optional<Limiting> limiting;

    /// When the music first started; none when it never did.
    std::optional<double> MusicStart() const;
};

/// Lines of "SECOND GAIN PATH [LENGTH] [loop]", "SECOND mark NAME" and "SECOND limiter FRAMES
/// DOWN OVER-1-DB DEEPEST".
SoundLog ReadSoundLog(std::istream& lines);

bool IsMusic(const std::string& path);
bool IsStep(const std::string& path);
bool IsInterface(const std::string& path);

} // namespace mixcheck
