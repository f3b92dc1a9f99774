/*
 * Converts colours to and from hexadecimal text. Reading takes one or two digits per channel and
 * yields nothing for malformed text; writing clamps and rounds each channel to a byte, so finer
 * differences are lost.
 */
#include "engine/base/Color.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace engine {
namespace {

constexpr int fullChannel = 255;

int ChannelByte(float channel) {
    return RoundToInt(Clamp01(channel) * fullChannel);
}

} // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    const bool isShort = digits.size() == 3 || digits.size() == 4;
    if (!isShort && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }

    const std::size_t width = isShort ? 1 : 2;
    // Dividing by the largest value of the digits' width makes "#F80" equal "#FF8800": 8 / 15 is
    // the same as 136 / 255.
    const float brightest = isShort ? 0xF : 0xFF;
    // Alpha stays at 1 when the text has no digits for it.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t channel = 0; channel * width < digits.size(); ++channel) {
        const char* first = digits.data() + channel * width;
        unsigned level = 0;
        if (std::from_chars(first, first + width, level, 16).ptr != first + width) {
            return std::nullopt;
        }
        channels[channel] = static_cast<float>(level) / brightest;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    std::string hex =
        fmt::format("#{:02X}{:02X}{:02X}", ChannelByte(r), ChannelByte(g), ChannelByte(b));
    // Compares the rounded byte, so an alpha of 0.999 counts as opaque.
    if (ChannelByte(a) != fullChannel) {
        hex += fmt::format("{:02X}", ChannelByte(a));
    }
    return hex;
}

} // namespace engine
