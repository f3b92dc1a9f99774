#pragma once

#include "engine/graphics/Image.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

struct VideoFrame {
    Image image;
    double time = 0; ///< Seconds from the start.
};

/// Reads the pictures of an MP4 file, which may be anything. Failures throw `std::runtime_error`.
class VideoDecoder {
public:
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file);

    virtual ~VideoDecoder() = default;

    /// Nothing after the last.
    virtual std::optional<VideoFrame> NextFrame() = 0;
};

} // namespace engine
