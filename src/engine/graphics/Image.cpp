/*
 * Converts between image files and pixels held in memory with the bottom row first. PNG and JPEG
 * start at the top, so `Decode` turns the rows over after loading and `EncodePng` before writing.
 * Both work with four 8-bit channels.
 */
#include "engine/graphics/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <memory>

namespace engine {
namespace {

constexpr int channelCount = 4;
constexpr float channelMax = 255;

std::uint8_t ToChannel(float value) {
    // Rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. NaN fails `value > 0` and becomes 0.
    return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * channelMax + 0.5f : 0);
}

/// Files start at the top.
void TurnOver(Image& image) {
    // Stops halfway, or each pair would be swapped back; an odd middle row stays put.
    for (int row = 0; row < image.size.y / 2; ++row) {
        Pixel* first = &image.At(0, row);
        std::swap_ranges(first, first + image.size.x, &image.At(0, image.size.y - 1 - row));
    }
}

bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

} // namespace

Pixel Pixel::From(const Color& color) {
    return {ToChannel(color.r), ToChannel(color.g), ToChannel(color.b), ToChannel(color.a)};
}

Color Pixel::ToColor() const {
    return {r / channelMax, g / channelMax, b / channelMax, a / channelMax};
}

Image Image::Filled(Vector2Int size, Pixel pixel) {
    // A negative size gives an empty image instead of a huge count.
    size = glm::max(size, 0);
    return {size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y, pixel)};
}

std::optional<Image> Image::Decode(std::string_view bytes, int pixelCap) {
    if (!IsPngOrJpeg(bytes) || !std::in_range<int>(bytes.size())) {
        return std::nullopt;
    }

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto length = static_cast<int>(bytes.size());
    Vector2Int size;
    // The header is read first, so an image over the cap is refused before its pixels are decoded.
    // The 64-bit product holds sizes whose `int` product would overflow.
    if (stbi_info_from_memory(data, length, &size.x, &size.y, nullptr) == 0 ||
        std::int64_t{size.x} * size.y > pixelCap) {
        return std::nullopt;
    }

    // Asks for four channels whatever the file has, as the copy below relies on.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, channelCount),
        &stbi_image_free);
    if (!decoded) {
        return std::nullopt;
    }

    Image image = Filled(size);
    std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size() * sizeof(Pixel));
    TurnOver(image);
    return image;
}

std::string Image::EncodePng() const {
    Image turned = *this;
    TurnOver(turned);

    std::string bytes;
    const auto append = [](void* context, void* data, int length) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), length);
    };
    stbi_write_png_to_func(append, &bytes, size.x, size.y, channelCount, turned.pixels.data(), 0);
    return bytes;
}

void Image::SavePng(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary);
    stream << EncodePng();
    // Closing flushes, so a failure in the last bytes shows in the check below.
    stream.close();
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace engine
