/*
 * Makes opening any video fail at once with an exception, whatever the file.
 */
#include "engine/platform/video/VideoDecoder.h"

#include <stdexcept>

namespace engine {

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path&) {
    throw std::runtime_error("This build plays no videos");
}

} // namespace engine
