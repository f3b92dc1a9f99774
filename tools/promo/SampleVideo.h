#pragma once

#include <string>

namespace promo {

enum class Backdrop { Blue, Red };

inline constexpr int sampleFrameRate = 25;

/// The bytes of a square MP4 file in H.264: a white ball that hops along its lower edge.
std::string MakeSampleVideo(int frames, Backdrop backdrop);

} // namespace promo
