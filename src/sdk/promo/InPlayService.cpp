/*
 * Places a native advert over a box of the game's UI. The box's world corners become screen
 * pixels, and these become the density-independent points that are handed to the native side as a
 * centre and a size. Nothing is remembered here between calls, so hiding is a plain request to the
 * bridge.
 */
#include "sdk/promo/InPlayService.h"

#include "engine/graphics/Screen.h"
#include "engine/ui/UiPoints.h"
#include "sdk/core/ZKBridgeManager.h"
#include "sdk/core/ZKManager.h"
#include "sdk/core/ZorvanKitDebug.h"

namespace sdk {
namespace {

/// Halves go to the even neighbour.
Vector2Int ToDevicePoints(Vector2 pixels) {
    // At a density of 2, 301 pixels are 150.5 points and come out as 150.
    const Vector2 points = pixels / Screen::Density();
    return {std::lrint(points.x), std::lrint(points.y)};
}

} // namespace

bool InPlayService::IsAvailable() const {
    return !ZKManager::RemoteConfig().ads_settings.inplay_id.empty() &&
           ZKBridgeManager::Ask(&INativeSdk::IsInPlayAvailable);
}

bool InPlayService::TryShow(Ref<RectTransform> inPlayBox) const {
    // Checked before the box, so a null box is reported as an error only when an advert could have
    // been shown.
    if (!IsAvailable()) {
        ZorvanKitDebug::LogWarning("[InPlayService][ShowInPlay] InPlay not available.");
        return false;
    }
    if (!inPlayBox) {
        ZorvanKitDebug::ReportError("[InPlayService][RuntimeShow] inPlayBox is null.");
        return false;
    }

    const Ref<Camera> camera = UiPoints::CameraOf(*inPlayBox->GetNode());
    const auto [bottomLeft, topLeft, topRight, bottomRight] = inPlayBox->WorldCorners();
    // Two opposite corners give the whole rectangle as long as its sides run along the screen's
    // axes.
    const Vector2 low = UiPoints::WorldToScreen(bottomLeft, camera);
    const Vector2 high = UiPoints::WorldToScreen(topRight, camera);
    const Vector2Int center = ToDevicePoints((low + high) / 2.0f);
    const Vector2Int size = ToDevicePoints(high - low);

    ZorvanKitDebug::Log(fmt::format(
        "[InPlayService] ShowInPlay called with: posX={0}, posY={1}, width={2}, height={3}",
        center.x, center.y, size.x, size.y));
    return ZKBridgeManager::Ask(
        [&](INativeSdk& native) { return native.ShowInPlay(center, size); });
}

void InPlayService::Hide() const {
    ZKBridgeManager::Tell(&INativeSdk::HideInPlay);
}

} // namespace sdk
