#pragma once

#include "engine/graphics/Texture.h"
#include "framework/Prelude.h"

namespace Nerith::Core {

/// Blurs a texture on several threads. Three box blurs in a row come close to a Gaussian one.
class ParallelGaussianBlur {
public:
    /// In place, and done on return. `Radial` is the standard deviation, in pixels.
    static void GaussianBlur(Ref<Texture> tex2D, int Radial = 1);

    /// The odd widths of `n` boxes that together have the standard deviation `sigma`.
    static std::vector<int> boxesForGauss(int sigma, int n);

private:
    /// One value for each pixel, row by row.
    using Channel = std::vector<int>;

    explicit ParallelGaussianBlur(Vector2Int size) : _size(size) {}

    void BlurChannel(std::span<Pixel> pixels, std::uint8_t Pixel::* channel, int r) const;

    /// Both leave the result in `target`, and spoil `source`.
    void gaussBlur_4(Channel& source, Channel& target, int r) const;
    void boxBlur_4(Channel& source, Channel& target, int radius) const;
    /// Along the rows, and along the columns.
    void boxBlurH_4(const Channel& in, Channel& out, int r) const;
    void boxBlurT_4(const Channel& in, Channel& out, int r) const;

    Vector2Int _size;
};

} // namespace Nerith::Core
