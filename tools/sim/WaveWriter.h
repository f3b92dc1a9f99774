#pragma once

#include <filesystem>
#include <fstream>
#include <span>

namespace sim {

/// A wave file of interleaved left and right 32-bit float samples, written as they come. Its sizes
/// are filled in as it closes.
class WaveWriter {
public:
    WaveWriter(const std::filesystem::path& path, int rate);
    WaveWriter(const WaveWriter&) = delete;
    WaveWriter& operator=(const WaveWriter&) = delete;
    ~WaveWriter();

    void Write(std::span<const float> samples);

    /// Seconds written so far.
    double Seconds() const;

private:
    std::ofstream _file;
    int _rate;
    std::size_t _frames = 0;
};

} // namespace sim
