#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// A colour at eight bits a channel, not multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the bottom left.
struct Image {
    static constexpr int defaultPixelCap = 4096 * 4096;

    Vector2Int size;
    std::vector<Pixel> pixels;

    static Image Filled(Vector2Int size, Pixel pixel = {});

    /// From the bytes of a PNG or JPEG file. Nothing for bad data, or more pixels than the cap.
    static std::optional<Image> Decode(std::string_view bytes, int pixelCap = defaultPixelCap);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    /// The bytes of a PNG file.
    std::string EncodePng() const;

    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace engine
