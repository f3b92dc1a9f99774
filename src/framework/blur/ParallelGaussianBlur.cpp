/*
 * Blurs a texture by running each of its four channels through three box blurs, each a pass along
 * the rows and then one along the columns. `GaussianBlur` splits the image into channels,
 * `boxesForGauss` picks the box widths, and `SlideBox` does the averaging. Two buffers of a
 * channel swap roles from step to step, because a pass may not write into the values it reads.
 */
#include "framework/blur/ParallelGaussianBlur.h"

#include "engine/base/Parallel.h"

namespace Nerith::Core {
namespace {

constexpr int threadsPerLoop = 8;
constexpr int boxPasses = 3;
constexpr int brightest = 255;

/// A row or a column of a channel.
struct PixelRun {
    int first = 0;
    int stride = 1;
    int length = 0;

    /// Places beyond either end give that end.
    int IndexAt(int place) const { return first + Clamp(place, 0, length - 1) * stride; }
};

/// Writes the mean of each value and the `radius` values on either side of it.
void SlideBox(std::span<const int> in, std::span<int> out, PixelRun run, int radius) {
    int sum = 0;
    // Sums the box around place -1, so that the loop below can begin with an ordinary step. For
    // 10, 20, 60 and radius 1 this is 30; the steps then give 40, 90 and 140, and the means 13, 30
    // and 47.
    for (int place = -radius - 1; place < radius; ++place) {
        sum += in[run.IndexAt(place)];
    }

    const double width = 2 * radius + 1;
    for (int place = 0; place < run.length; ++place) {
        sum += in[run.IndexAt(place + radius)] - in[run.IndexAt(place - radius - 1)];
        out[run.IndexAt(place)] = RoundToInt(sum / width);
    }
}

} // namespace

void ParallelGaussianBlur::GaussianBlur(Ref<Texture> tex2D, int Radial) {
    Image image = tex2D->GetImage();
    if (image.pixels.empty()) {
        return;
    }

    const ParallelGaussianBlur blur(image.size);
    constexpr std::array channels{&Pixel::a, &Pixel::r, &Pixel::g, &Pixel::b};
    // The threads share `pixels` without a lock because each writes a different member of a pixel.
    ParallelFor(channels.size(), threadsPerLoop,
                [&](int index) { blur.BlurChannel(image.pixels, channels[index], Radial); });

    tex2D->SetImage(std::move(image));
}

std::vector<int> ParallelGaussianBlur::boxesForGauss(int sigma, int n) {
    const int spread = 12 * sigma * sigma;
    const int squaredWidth = spread / n + 1;
    const int idealWidth = FloorToInt(std::sqrt(squaredWidth));
    const int narrow = idealWidth % 2 == 0 ? idealWidth - 1 : idealWidth;

    // Finds how many boxes take the narrower width so that the variances add up closest to `sigma`
    // squared. For `sigma` 2 and `n` 3, `spread` is 48, `narrow` 3 and `shortfall` -24; -24 / -16
    // rounds to 2, giving widths 3, 3 and 5. A `sigma` of 0 gives widths of 1, which change
    // nothing.
    const double shortfall = spread - n * narrow * narrow - 4 * n * narrow - 3 * n;
    const int narrowCount = RoundToInt(shortfall / (-4 * narrow - 4));

    std::vector<int> widths;
    for (int box = 0; box < n; ++box) {
        widths.push_back(box < narrowCount ? narrow : narrow + 2);
    }
    return widths;
}

void ParallelGaussianBlur::BlurChannel(std::span<Pixel> pixels, std::uint8_t Pixel::* channel,
                                       int r) const {
    Channel source(pixels.size());
    std::ranges::transform(pixels, source.begin(), channel);

    Channel target(pixels.size());
    gaussBlur_4(source, target, r);

    for (std::size_t index = 0; index < pixels.size(); ++index) {
        // The clamp precedes the cast, which would turn 256 into 0.
        pixels[index].*channel = static_cast<std::uint8_t>(Clamp(target[index], 0, brightest));
    }
}

void ParallelGaussianBlur::gaussBlur_4(Channel& source, Channel& target, int r) const {
    const std::vector<int> widths = boxesForGauss(r, boxPasses);
    // An odd width halves to its radius: 5 gives 2. The buffers alternate, so an odd number of
    // passes ends in `target`.
    boxBlur_4(source, target, widths[0] / 2);
    boxBlur_4(target, source, widths[1] / 2);
    boxBlur_4(source, target, widths[2] / 2);
}

void ParallelGaussianBlur::boxBlur_4(Channel& source, Channel& target, int radius) const {
    // The copy gives the row pass an input apart from its output, `source`, which the column pass
    // then reads.
    target = source;
    boxBlurH_4(target, source, radius);
    boxBlurT_4(source, target, radius);
}

void ParallelGaussianBlur::boxBlurH_4(const Channel& in, Channel& out, int r) const {
    ParallelFor(_size.y, threadsPerLoop, [&](int row) {
        SlideBox(in, out, {.first = row * _size.x, .stride = 1, .length = _size.x}, r);
    });
}

void ParallelGaussianBlur::boxBlurT_4(const Channel& in, Channel& out, int r) const {
    ParallelFor(_size.x, threadsPerLoop, [&](int column) {
        SlideBox(in, out, {.first = column, .stride = _size.x, .length = _size.y}, r);
    });
}

} // namespace Nerith::Core
