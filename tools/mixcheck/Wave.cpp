/*
 * Turns the bytes of a RIFF wave file into two channels of floats. ReadWave loads the whole file,
 * checks its header and walks the chunks from byte 12, keeping the format it meets and returning
 * at the first data chunk, so the format has to come before the data. Numbers are taken out of the
 * bytes by Read, which throws rather than pass the end.
 */
#include "mixcheck/Wave.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace mixcheck {

namespace {

constexpr std::uint16_t integerFormat = 1;
constexpr std::uint16_t floatFormat = 3;
constexpr std::uint16_t extensibleFormat = 0xFFFE;

struct Format {
    std::uint16_t code = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
};

template <class T>
T Read(const std::vector<char>& bytes, std::size_t at) {
    if (at + sizeof(T) > bytes.size()) {
        throw std::runtime_error("the wave file ends early");
    }
    T value{};
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    return value;
}

// Offsets are from the start of the chunk's body; the six bytes from 8 to 13 are skipped, as the
// frame width is worked out from the bits and channels instead.
Format ReadFormat(const std::vector<char>& bytes, std::size_t at) {
    Format format{.code = Read<std::uint16_t>(bytes, at),
                  .channels = Read<std::uint16_t>(bytes, at + 2),
                  .rate = Read<std::uint32_t>(bytes, at + 4),
                  .bits = Read<std::uint16_t>(bytes, at + 14)};
    if (format.code == extensibleFormat) {
        // The first two bytes of the sub-format are the plain code.
        format.code = Read<std::uint16_t>(bytes, at + 24);
    }
    return format;
}

// A 16-bit sample is scaled into -1 up to just under 1: -32768 gives -1 and 16384 gives 0.5.
// Floats pass unscaled.
float SampleAt(const std::vector<char>& bytes, std::size_t at, const Format& format) {
    if (format.code == floatFormat && format.bits == 32) {
        return Read<float>(bytes, at);
    }
    if (format.code == integerFormat && format.bits == 16) {
        return static_cast<float>(Read<std::int16_t>(bytes, at)) / 32768.0f;
    }
    throw std::runtime_error(fmt::format("wave samples of format {} and {} bits are not read",
                                         format.code, format.bits));
}

} // namespace

Recording ReadWave(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error(path.string() + " is not a wave file");
    }

    Format format;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view name(bytes.data() + at, 4);
        std::size_t size = Read<std::uint32_t>(bytes, at + 4);
        at += 8;
        if (name == "fmt ") {
            format = ReadFormat(bytes, at);
        } else if (name == "data") {
            // A size that was never filled in, or that runs past the end, is replaced by what is
            // left of the file.
            if (size == 0 || size == 0xFFFFFFFF || at + size > bytes.size()) {
                size = bytes.size() - at;
            }
            // Zero channels is also what the untouched Format holds when no format chunk came
            // first.
            if (format.channels == 0 || format.channels > 2) {
                throw std::runtime_error(path.string() + " has no format of one or two channels");
            }
            Recording recording{.rate = static_cast<int>(format.rate)};
            const std::size_t width = format.bits / 8;
            const std::size_t frame = width * format.channels;
            // A last frame that was cut short is dropped: 10 bytes in frames of 4 give two.
            for (std::size_t first = at; first + frame <= at + size; first += frame) {
                recording.left.push_back(SampleAt(bytes, first, format));
                // In one channel, frame equals width, so the right repeats the left; in 16-bit
                // stereo it is read 2 bytes on.
                recording.right.push_back(SampleAt(bytes, first + frame - width, format));
            }
            return recording;
        }
        // Chunks are padded to an even length, so one of 5 bytes is stepped over as 6.
        at += size + size % 2;
    }
    throw std::runtime_error(path.string() + " holds no samples");
}

} // namespace mixcheck
