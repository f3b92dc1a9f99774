/*
 * Plays a video by taking pictures from a stream as they fall due. Play makes a stream and sets
 * the clock to zero; each frame moves the clock on and shows the due picture or, when there is
 * none, looks whether the stream has ended. Finish then stops or starts over.
 */
#include "engine/ui/VideoPlayer.h"

#include "engine/base/Time.h"
#include "engine/platform/video/VideoStream.h"

namespace engine {

SKERRY_REGISTER(VideoPlayer);

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("target", &VideoPlayer::target).Required();
    type.Field("isLooping", &VideoPlayer::isLooping);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
    _stream = std::make_unique<VideoStream>(file);
    _time = 0;
    _hasShownPicture = false;
}

void VideoPlayer::Stop() {
    _stream.reset();
    if (target) {
        target->SetEnabled(false);
    }
}

void VideoPlayer::OnFrame() {
    if (!_stream) {
        return;
    }

    // While the decoder lags, the video waits for it.
    if (_stream->HasFrames()) {
        _time += Time::RealDelta();
    }

    if (std::optional<VideoFrame> frame = _stream->TakeDue(_time)) {
        ShowPicture(std::move(frame->image));
    } else if (const std::optional<std::string> ending = _stream->Ending()) {
        Finish(*ending);
    }
}

void VideoPlayer::ShowPicture(Image picture) {
    if (_texture) {
        _texture->SetImage(std::move(picture));
    } else {
        // The texture and its sprite are made once and serve later pictures too.
        _texture = Texture::Create(std::move(picture), this);
        target->sprite = Sprite::Create(_texture, this);
    }
    target->sprite->size = _texture->Size();
    target->SetEnabled(true);
    if (!std::exchange(_hasShownPicture, true)) {
        onFirstPicture();
    }
}

void VideoPlayer::Finish(const std::string& error) {
    // The text belongs to OnFrame, not to the stream, so it outlives the stream that Stop
    // destroys.
    if (!error.empty()) {
        Stop();
        onError(error);
        return;
    }

    if (isLooping) {
        Play();
    } else {
        Stop();
    }
    // Raised last, so that a listener may call Play or Stop without having it undone here.
    onEndReached();
}

} // namespace engine
