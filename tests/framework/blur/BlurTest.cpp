/*
 * Blurs a single dot and a plain picture and compares the pixels that come back.
 */
#include "framework/blur/ParallelGaussianBlur.h"
#include "support/AppTest.h"

namespace Nerith::Core {
namespace {

using BlurTest = testing_support::AppTest;

TEST_F(BlurTest, SpreadsADotEvenlyAndLeavesAPlainTextureOfAnySizeAlone) {
    StartScene();
    EXPECT_EQ(ParallelGaussianBlur::boxesForGauss(2, 3), (std::vector{3, 3, 5}));
    EXPECT_EQ(ParallelGaussianBlur::boxesForGauss(3, 3), (std::vector{5, 5, 7}));

    Image dot = Image::Filled({7, 5});
    dot.At(3, 2).g = 90;
    const Ref<Texture> texture = Texture::Create(dot);
    ParallelGaussianBlur::GaussianBlur(texture);
    // The dot's 90 is shared by 3 x 3 pixels, 10 each, and a pixel two columns away gets nothing.
    EXPECT_EQ(texture->GetImage().At(2, 3), (Pixel{.g = 10}));
    EXPECT_EQ(texture->GetImage().At(1, 2), Pixel{});

    const Image plain = Image::Filled({2, 1}, {10, 20, 30, 255});
    // The picture is now 2 x 1, so a blur of 5 reaches past its edges, and the colour must not
    // darken there.
    texture->SetImage(plain);
    ParallelGaussianBlur::GaussianBlur(texture, 5);
    EXPECT_EQ(texture->GetImage().pixels, plain.pixels);
}

} // namespace
} // namespace Nerith::Core
