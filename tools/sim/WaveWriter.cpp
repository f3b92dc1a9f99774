/*
 * Writes a wave file in one pass: a header with no data size, the samples as they come, and at
 * destruction the header again with the real sizes. The frame count links these steps, as both the
 * final size and the elapsed time derive from it.
 */
#include "sim/WaveWriter.h"

#include <cstdint>
#include <stdexcept>

namespace sim {

namespace {

constexpr std::uint16_t floatFormat = 3;
constexpr std::uint16_t channelCount = 2;
constexpr std::uint16_t sampleBytes = sizeof(float);
constexpr std::uint32_t headerBytes = 44;

template <class T>
void Put(std::ofstream& file, T value) {
    // The type of the value sets the width of the field, hence the explicit types in the header.
    file.write(reinterpret_cast<const char*>(&value), sizeof(T));
}

void PutHeader(std::ofstream& file, int rate, std::uint32_t dataBytes) {
    const auto perSecond = static_cast<std::uint32_t>(rate) * channelCount * sampleBytes;
    file.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so it is 36 plus the data.
    Put<std::uint32_t>(file, headerBytes - 8 + dataBytes);
    file.write("WAVEfmt ", 8);
    Put<std::uint32_t>(file, 16);
    Put(file, floatFormat);
    Put(file, channelCount);
    Put(file, static_cast<std::uint32_t>(rate));
    Put(file, perSecond);
    Put<std::uint16_t>(file, channelCount * sampleBytes);
    Put<std::uint16_t>(file, 8 * sampleBytes);
    file.write("data", 4);
    Put(file, dataBytes);
}

} // namespace

WaveWriter::WaveWriter(const std::filesystem::path& path, int rate)
    : _file(path, std::ios::binary), _rate(rate) {
    if (!_file) {
        throw std::runtime_error("Cannot write " + path.string());
    }
    PutHeader(_file, _rate, 0);
}

WaveWriter::~WaveWriter() {
    // The header has a fixed length, so this overwrites the first one exactly and leaves the
    // samples alone.
    _file.seekp(0);
    PutHeader(_file, _rate, static_cast<std::uint32_t>(_frames * channelCount * sampleBytes));
}

void WaveWriter::Write(std::span<const float> samples) {
    _file.write(reinterpret_cast<const char*>(samples.data()),
                static_cast<std::streamsize>(samples.size_bytes()));
    // The span counts single floats: 960 of them are 480 frames. Pass whole left and right pairs.
    _frames += samples.size() / channelCount;
}

double WaveWriter::Seconds() const {
    return static_cast<double>(_frames) / _rate;
}

} // namespace sim
