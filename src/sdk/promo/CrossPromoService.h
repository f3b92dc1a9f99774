#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/VideoPlayer.h"
#include "sdk/promo/CrossPromoLoader.h"

namespace sdk {

/// Plays videos of the publisher's other apps in a box that a scene lends it, and tracks each
/// showing and tap. A box that has gone with its scene counts as not lent.
class CrossPromoService final : public Object {
public:
    using Line = CrossPromoResponseLine;

    static CrossPromoService& Instance() { return Service<CrossPromoService>(); }

    /// Whether there is a video to show.
    static bool IsAvailable();

    /// Asks the server, once in a run.
    void Init();

    /// In rotation; null when there is none. Lines last as long as the app.
    const Line* GetNextReadyLine() const;

    /// Without a line, shows the next that is ready.
    void Show(Ref<Node> box, Ref<Button> button, Ref<VideoPlayer> videoPlayer,
              const Line* line = nullptr);
    void Hide();

    void Click();
    void OnVideoPlayerError(const std::string& message);

private:
    bool Select(const Line* line);
    void PrepareBox(const Line& line);
    void Play(const Line& line);
    std::string ReasonsNotToPlay() const;
    const Line* CurrentLine() const;

    Routine TrackImpression(std::string url);
    Routine TrackClickAndOpen(std::string url, Line line);

    CrossPromoLoader _loader;
    bool _wasInitialized = false;
    bool _isClickProcessing = false;
    std::string _skadData; ///< The answer to the last impression.
    int _currentLine = -1;

    Ref<Node> _box;
    Ref<Button> _crossPromoButton;
    Ref<VideoPlayer> _videoPlayer;
};

} // namespace sdk
