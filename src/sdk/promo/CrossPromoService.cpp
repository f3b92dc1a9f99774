/*
 * Shows the loaded creatives in turn and reports what happens to them. Init starts the loader, and
 * until that has finished there is no ready line. Show selects a line, prepares the box and plays
 * the video; the first picture triggers the impression request, and a tap leads to the catalogue,
 * the result address or the store. _currentLine outlives Hide, so the next showing carries on from
 * the line after it.
 */
#include "sdk/promo/CrossPromoService.h"

#include "engine/platform/Addresses.h"
#include "engine/platform/Files.h"
#include "sdk/core/NetworkService.h"
#include "sdk/core/ZKBridgeManager.h"
#include "sdk/core/ZKHost.h"
#include "sdk/core/ZKUtils.h"
#include "sdk/core/ZorvanKitDebug.h"

namespace sdk {
namespace {

constexpr int trackingTimeout = 5;
constexpr int clickIdLength = 10;
constexpr std::string_view clickIdCharacters =
    "0123456789qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM";

std::string MakeClickId() {
    std::string id;
    while (std::ssize(id) < clickIdLength) {
        // The 62 characters have indexes 0 to 61, so this relies on Range leaving out its upper
        // bound.
        id += clickIdCharacters[Random::Shared().Range(0,
                                                       static_cast<int>(clickIdCharacters.size()))];
    }
    return id;
}

std::string StorePage(const std::string& appStoreId) {
    // Any store other than Google gets the second form of address.
    const bool isGoogle = ZKUtils::GetZKStore() == ZKStore::Google;
    return (isGoogle ? "https://play.google.com/store/apps/details?id="
                     : "amzn://apps/android?p=") +
           Http::Escape(appStoreId);
}

} // namespace

bool CrossPromoService::IsAvailable() {
    const CrossPromoLoader& loader = Instance()._loader;
    return loader.hasAnswer && !ZKBridgeManager::IsAdsDisabled() &&
           std::ranges::any_of(loader.lines, &Line::IsReady);
}

void CrossPromoService::Init() {
    // The flag is set on the first call, whatever comes of the load, so a failed request is not
    // repeated by calling Init again.
    if (std::exchange(_wasInitialized, true)) {
        ZorvanKitDebug::Log("[CrossPromo] init was started earlier.");
    } else {
        ZKHost::Instance()->Start(_loader.Load());
    }
}

const CrossPromoResponseLine* CrossPromoService::GetNextReadyLine() const {
    const auto count = IsAvailable() ? std::ssize(_loader.lines) : 0;
    for (int ahead = 1; ahead <= count; ++ahead) {
        // The search starts after the current line and reaches that line last, so a single ready
        // line is shown again and again. With 3 lines and the current one at 2, the order is 0, 1,
        // 2. Nothing moves here: repeated calls give the same line until Select stores a new
        // position.
        const Line& line = _loader.lines[(_currentLine + ahead) % count];
        if (line.IsReady()) {
            return &line;
        }
    }
    return nullptr;
}

const CrossPromoResponseLine* CrossPromoService::CurrentLine() const {
    return _currentLine >= 0 ? &_loader.lines[_currentLine] : nullptr;
}

// Showing

void CrossPromoService::Show(Ref<Node> box, Ref<Button> button, Ref<VideoPlayer> videoPlayer,
                             const Line* line) {
    if (!_loader.hasAnswer) {
        ZorvanKitDebug::LogWarning("[CrossPromo] service not initialized.");
        return;
    }
    if (!box || !button || !videoPlayer) {
        ZorvanKitDebug::LogError("[CrossPromo][Show] Invalid arguments.");
        return;
    }

    _box = box;
    _crossPromoButton = button;
    _videoPlayer = videoPlayer;
    try {
        if (IsAvailable() && Select(line != nullptr ? line : GetNextReadyLine())) {
            PrepareBox(*CurrentLine());
            Play(*CurrentLine());
        }
    } catch (const std::exception& error) {
        HandleError("[Show] Message: " + WithTrace(error),
                    CurrentLine() != nullptr ? CurrentLine()->ExternalId : "");
    }
}

bool CrossPromoService::Select(const Line* line) {
    // The data belongs to the impression of the creative shown before.
    _skadData.clear();

    // Lines are matched by address, since several may share an id. The pointer must therefore come
    // from the loader's own list; a copy of a line is not found.
    const auto found =
        std::ranges::find_if(_loader.lines, [line](const Line& own) { return &own == line; });
    if (found == _loader.lines.end()) {
        ZorvanKitDebug::LogWarning("[CrossPromo][Show] Cross promo line not found.");
        return false;
    }
    _currentLine = static_cast<int>(found - _loader.lines.begin());
    return true;
}

void CrossPromoService::PrepareBox(const Line& line) {
    _videoPlayer->Stop();
    // The video has to reach its end, because that is when CrossPromo chooses again.
    _videoPlayer->isLooping = false;
    _videoPlayer->file = Files::PathOf(line.GetLocalName()).value();

    // A click request still under way for the last creative must not block taps on this one.
    _isClickProcessing = false;
    // Show can run twice without a Hide between, and a second listener would make one tap count
    // twice.
    _crossPromoButton->onClick.RemoveAll(this);
    _crossPromoButton->onClick.Add(this, &CrossPromoService::Click);
    _box->SetActive(true);
}

void CrossPromoService::Play(const Line& line) {
    if (const std::string reasons = ReasonsNotToPlay(); !reasons.empty()) {
        ZorvanKitDebug::LogError("[CrossPromo][Show] Cannot Play VideoPlayer. Reason: " + reasons);
        ZKBridgeManager::TrackEvent({.name = "cross_error", .extra1 = "Show failed. " + reasons});
        return;
    }

    ZKBridgeManager::TrackEvent(
        {.name = "cross_show", .extra1 = line.AppTitle, .extra2 = line.ExternalId});
    ZorvanKitDebug::Log("[CrossPromo] Show: " + line.AppTitle + " - " + line.ExternalId);

    // Only a video that is seen counts: one that cannot be decoded shows no picture.
    _videoPlayer->onFirstPicture.RemoveAll(this);
    // The listener is added before Play so that the first picture cannot be missed, and it removes
    // itself so that one showing counts once. It holds its own copies of the player and the line,
    // as the fields may have moved on by the time it runs.
    _videoPlayer->onFirstPicture.Add(this, [this, player = _videoPlayer, line] {
        player->onFirstPicture.RemoveAll(this);
        if (line.HasCatalog) {
            ZKBridgeManager::TrackZorvanCatalogueOffer("crosspromo");
        }
        ZKHost::Instance()->Start(TrackImpression(line.ImpressionUrl));
    });
    _videoPlayer->Play();
}

std::string CrossPromoService::ReasonsNotToPlay() const {
    // A node can have its own flag on and still be inactive because a parent is off; then only the
    // first reason is given.
    const Node& node = *_videoPlayer->GetNode();
    std::string reasons;
    reasons += node.IsActive() ? "" : "Its node is not active in the scene; ";
    reasons += node.IsActiveSelf() ? "" : "Its node's own active flag is false; ";
    reasons += _videoPlayer->IsEnabled() ? "" : "Component is disabled; ";
    return reasons;
}

// The address is taken by value because the routine goes on after its caller has returned, when a
// reference might no longer be valid.
Routine CrossPromoService::TrackImpression(std::string url) {
    const auto answer = std::make_shared<NetworkService::Answer>();
    co_await UntilCompleted(
        NetworkService::GetAsString(url, trackingTimeout, NetworkService::Into(answer)));

    if (answer->error.empty()) {
        _skadData = answer->data;
    } else {
        ZorvanKitDebug::LogError("[CrossPromo] TrackImpression NetworkError: " + answer->error);
    }
    if (!_skadData.empty()) {
        ZorvanKitDebug::Log("[CrossPromo]: " + _skadData);
    }
}

void CrossPromoService::Hide() {
    // Each field is emptied before its object is used, so a second Hide finds nothing to do.
    if (const Ref<Button> button = std::exchange(_crossPromoButton, {})) {
        button->onClick.RemoveAll(this);
    }
    if (const Ref<VideoPlayer> player = std::exchange(_videoPlayer, {})) {
        player->onFirstPicture.RemoveAll(this);
        player->Stop();
    }
    if (const Ref<Node> box = std::exchange(_box, {})) {
        box->SetActive(false);
    }
}

void CrossPromoService::OnVideoPlayerError(const std::string& message) {
    ZorvanKitDebug::LogError("[CrossPromo][OnVideoPlayerError] VideoPlayer error: " + message);
    if (_box) {
        // Only the frame closes. The button and player stay until Hide, and the box's refresh
        // timer still runs, so another creative can follow when the period ends.
        _box->SetActive(false);
    }
    ZKBridgeManager::TrackEvent({.name = "cross_error", .extra1 = message});
}

// Taps

void CrossPromoService::Click() {
    const Line* line = CurrentLine();
    if (!_box || !_box->IsActiveSelf() || _isClickProcessing || line == nullptr) {
        return;
    }

    ZKBridgeManager::TrackEvent(
        {.name = "cross_click", .extra1 = line->AppTitle, .extra2 = line->ExternalId});
    // The catalogue opens inside the app, so this path sends no click request and does not set
    // _isClickProcessing.
    if (line->HasCatalog) {
        ZKBridgeManager::ShowZorvanCatalogue("crosspromo", line->CatalogParams);
        return;
    }

    // Further taps are ignored until TrackClickAndOpen has opened a page, so impatient tapping
    // sends one click and opens one page.
    _isClickProcessing = true;
    const std::string clickId = MakeClickId();
    ZKBridgeManager::TrackEvent(
        {.name = "cross_click_id", .extra1 = clickId, .extra2 = line->ExternalId});
    ZKHost::Instance()->Start(TrackClickAndOpen(line->ClickUrl + "&click_id=" + clickId, *line));
}

Routine CrossPromoService::TrackClickAndOpen(std::string url, Line line) {
    // The request only registers the click, so redirects are not followed. Its result is not
    // looked at: a failure or the timeout of 5 seconds delays the page but does not prevent it.
    co_await UntilCompleted(
        Http::Send({.url = url, .timeoutSeconds = trackingTimeout, .followsRedirects = false}));

    // The store's page is the fallback both when the line has no result address and when that
    // address cannot be opened.
    if (line.ResultUrl.empty() || !Addresses::Open(line.ResultUrl)) {
        Addresses::Open(StorePage(line.AppStoreId));
    }
    _isClickProcessing = false;
}

} // namespace sdk
