#pragma once

#include "engine/platform/video/VideoDecoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

/// Decodes a video a few pictures ahead, on a thread of its own, so that no frame waits for it.
class VideoStream {
public:
    explicit VideoStream(std::filesystem::path file);

    /// The newest picture that is due at `time`, if one has not been taken yet.
    std::optional<VideoFrame> TakeDue(double time);

    /// Whether it has a picture in hand, due or not.
    bool HasFrames() const;

    /// Once every picture has been taken: why it ended early, or an empty text.
    std::optional<std::string> Ending() const;

private:
    void Decode(const std::filesystem::path& file, const std::stop_token& stop);

    mutable std::mutex _lock;
    std::condition_variable_any _taken;
    std::deque<VideoFrame> _frames;
    std::optional<std::string> _ending;
    std::jthread _thread; ///< Last, so that it ends before what it uses.
};

} // namespace engine
