#pragma once

#include <filesystem>
#include <vector>

namespace mixcheck {

/// Two channels of samples, as a recording of the game gives them.
struct Recording {
    int rate = 44100;
    std::vector<float> left;
    std::vector<float> right;

    double Seconds() const { return static_cast<double>(left.size()) / rate; }
};

/// Reads a wave file of 16-bit or float samples, in one channel or two. One whose writer was
/// stopped before it could give the data's size is read to its end.
Recording ReadWave(const std::filesystem::path& path);

} // namespace mixcheck
