#pragma once

#include "engine/base/Event.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiImage.h"

#include <filesystem>

namespace engine {

class VideoStream;

/// Plays an MP4 file in an image, without its sound, on real time. Switching it off stops it.
class VideoPlayer final : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    /// From the start.
    void Play();
    void Stop();
    bool IsPlaying() const { return _stream != nullptr; }

    /// Whether its current play, or its last, has shown a picture.
    bool HasShownPicture() const { return _hasShownPicture; }

    std::filesystem::path file;
    bool isLooping = false;

    /// Hidden until there is a picture to show in it.
    Ref<UiImage> target;

    /// When a play shows its first picture: a file that cannot be decoded never raises it.
    Event<> onFirstPicture;

    /// It has stopped by the time that either is raised, unless it loops.
    Event<> onEndReached;
    Event<const std::string&> onError;

private:
    void OnFrame() override;
    void OnDisable() override { Stop(); }
    void ShowPicture(Image picture);
    void Finish(const std::string& error);

    std::unique_ptr<VideoStream> _stream;
    Ref<Texture> _texture;
    double _time = 0;
    bool _hasShownPicture = false;
};

} // namespace engine
