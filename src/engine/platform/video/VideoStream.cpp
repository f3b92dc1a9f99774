/*
 * Decodes on a worker thread into a short queue that the caller empties by time. Both sides share
 * the queue and the ending under one lock; taking a picture wakes a worker that waits for room.
 * The ending is set when decoding is over, but shows only once the queue is empty.
 */
#include "engine/platform/video/VideoStream.h"

namespace engine {
namespace {

constexpr std::size_t framesAhead = 4;

} // namespace

VideoStream::VideoStream(std::filesystem::path file)
    : _thread([this, path = std::move(file)](const std::stop_token& stop) {
          std::string error;
          try {
              Decode(path, stop);
          } catch (const std::exception& failure) {
              error = failure.what();
          }
          const std::scoped_lock lock(_lock);
          // An empty text after a normal end; until this line it holds nothing.
          _ending = std::move(error);
      }) {}

void VideoStream::Decode(const std::filesystem::path& file, const std::stop_token& stop) {
    const std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(file);
    std::optional<VideoFrame> frame = decoder->NextFrame();
    if (!frame) {
        throw std::runtime_error("The video has no pictures");
    }

    const double start = frame->time;
    for (; frame && !stop.stop_requested(); frame = decoder->NextFrame()) {
        frame->time -= start;

        std::unique_lock lock(_lock);
        _frames.push_back(std::move(*frame));
        // At four pictures the worker waits for one to be taken; a stop request also ends the
        // wait, so joining the thread needs no consumer.
        _taken.wait(lock, stop, [this] { return _frames.size() < framesAhead; });
    }
}

std::optional<VideoFrame> VideoStream::TakeDue(double time) {
    const std::scoped_lock lock(_lock);
    std::optional<VideoFrame> due;
    // With 0.1, 0.2 and 0.3 queued, a time of 0.25 drops 0.1, gives 0.2 and leaves 0.3.
    while (!_frames.empty() && _frames.front().time <= time) {
        due = std::move(_frames.front());
        _frames.pop_front();
        _taken.notify_one();
    }
    return due;
}

bool VideoStream::HasFrames() const {
    const std::scoped_lock lock(_lock);
    return !_frames.empty();
}

std::optional<std::string> VideoStream::Ending() const {
    const std::scoped_lock lock(_lock);
    return _frames.empty() ? _ending : std::nullopt;
}

} // namespace engine
