#include "framework/screens/HudArea.h"

#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPoints.h"
#include "framework/screens/UIManager.h"

#include <algorithm>
#include <array>

namespace Nerith::Core {
namespace {

/// Of the screen's shorter side.
constexpr float edgeMargin = 0.015f;

/// Fainter than this, a part of the HUD does not count.
constexpr float leastAlpha = 0.05f;

/// Enough for a rectangle pushed off one part onto its neighbour, and off that.
constexpr int mostPushes = 3;

struct HudCache {
    std::int64_t frame = -1;
    std::vector<Rect> parts;
};

Resettable<HudCache> cache;

float Margin() {
    const Vector2 screen(Screen::Size());
    return edgeMargin * std::min(screen.x, screen.y);
}

/// Around the graphic as its canvas shows it, with the margin; nothing when it is too faint to
/// count or has no area.
std::optional<Rect> PartOf(const Graphic& graphic,
                           const std::optional<Camera::Projection>& projection, float margin) {
    if (FadeGroup::SeenAlpha(*graphic.GetNode(), graphic.color.a) <= leastAlpha) {
        return std::nullopt;
    }
    const Rect rect = UiPoints::ScreenBounds(*graphic.GetRect(), projection);
    if (rect.size.x <= 0 || rect.size.y <= 0) {
        return std::nullopt;
    }
    return Rect::FromCorners(rect.Min() - margin, rect.Max() + margin);
}

void CollectPartsOf(const UIScreen& screen, float margin, std::vector<Rect>& parts) {
    // A canvas nested in another draws through the outer one's camera, so the canvas a screen
    // stands on draws all of its graphics. A screen on none leaves each to its own canvas.
    const Node& node = *screen.GetNode();
    const bool isOnCanvas = node.FindInParents<Canvas>() != nullptr;
    const std::optional<Camera::Projection> projection = UiPoints::ProjectionOf(node);
    for (const Ref<Graphic>& graphic : screen.HudGraphics()) {
        const std::optional<Rect> part =
            isOnCanvas ? PartOf(*graphic, projection, margin)
                       : PartOf(*graphic, UiPoints::ProjectionOf(*graphic->GetNode()), margin);
        if (part) {
            parts.push_back(*part);
        }
    }
}

void CollectParts(std::vector<Rect>& parts) {
    parts.clear();
    const float margin = Margin();

    // A popup hides the world, and its level badge flies to the middle of the screen.
    if (!UIManager::instance || UIManager::IsScreenTaken()) {
        return;
    }
    for (const Ref<UIScreen>& screen : UIManager::instance->Screens()) {
        if (screen && screen->isHud && screen->GetNode()->IsActive()) {
            CollectPartsOf(*screen, margin, parts);
        }
    }
}

Rect Moved(const Rect& rect, Vector2 by) {
    return {rect.position + by, rect.size};
}

/// Along one axis: the least move that brings [low, high] within [roomLow, roomHigh], the low end
/// first when it cannot be.
float IntoRange(float low, float high, float roomLow, float roomHigh) {
    if (high - low > roomHigh - roomLow) {
        return roomLow - low;
    }
    if (low < roomLow) {
        return roomLow - low;
    }
    if (high > roomHigh) {
        return roomHigh - high;
    }
    return 0;
}

Vector2 IntoRoom(const Rect& rect, const Rect& room) {
    const float x = IntoRange(rect.Min().x, rect.Max().x, room.Min().x, room.Max().x);
    // The top left corner stays in: the high end on y.
    const float y = rect.size.y > room.size.y
                        ? room.Max().y - rect.Max().y
                        : IntoRange(rect.Min().y, rect.Max().y, room.Min().y, room.Max().y);
    return {x, y};
}

bool IsWithin(const Rect& rect, const Rect& room) {
    constexpr float slack = 0.02f;
    return rect.Min().x >= room.Min().x - slack && rect.Min().y >= room.Min().y - slack &&
           rect.Max().x <= room.Max().x + slack && rect.Max().y <= room.Max().y + slack;
}

/// The four moves that each take `rect` just off `part`, by a hair, so that rounding does not
/// leave the two touching.
std::array<Vector2, 4> WaysOff(const Rect& rect, const Rect& part) {
    constexpr float hair = 0.01f;
    return {Vector2(part.Min().x - rect.Max().x - hair, 0),
            Vector2(part.Max().x - rect.Min().x + hair, 0),
            Vector2(0, part.Min().y - rect.Max().y - hair),
            Vector2(0, part.Max().y - rect.Min().y + hair)};
}

bool IsClearOf(const Rect& rect, std::span<const Rect> parts) {
    return std::ranges::none_of(parts, [&rect](const Rect& part) { return part.Overlaps(rect); });
}

/// Each way is tried on to the next part it runs into, breadth first, and the shortest that ends
/// clear wins: a corner between two parts is left the short way, not bounced in. Nothing when no
/// way is clear.
std::optional<Vector2> ShortestWayClear(const Rect& shown, const Rect& room,
                                        std::span<const Rect> parts) {
    // Kept from call to call, as every bubble on the screen asks in every frame.
    static std::vector<Vector2> ways;
    static std::vector<Vector2> further;
    ways.assign(1, IntoRoom(shown, room));
    std::optional<Vector2> best;
    for (int push = 0; push <= mostPushes && !ways.empty(); ++push) {
        further.clear();
        for (const Vector2& way : ways) {
            const Rect now = Moved(shown, way);
            const auto covered = std::ranges::find_if(
                parts, [&now](const Rect& part) { return part.Overlaps(now); });
            if (covered == parts.end()) {
                if (!best || glm::length(way) < glm::length(*best)) {
                    best = way;
                }
                continue;
            }
            for (const Vector2& off : WaysOff(now, *covered)) {
                if (IsWithin(Moved(now, off), room)) {
                    further.push_back(way + off);
                }
            }
        }
        std::swap(ways, further);
    }
    return best;
}

/// The HUD's parts, and what is kept uncovered.
std::span<const Rect> KeptClearOf() {
    // Kept from call to call, as every bubble on the screen asks in every frame.
    static std::vector<Rect> kept;
    kept.assign(HudArea::Parts().begin(), HudArea::Parts().end());
    if (*HudArea::keptUncovered) {
        std::ranges::copy((*HudArea::keptUncovered)(), std::back_inserter(kept));
    }
    return kept;
}

/// By how much longer than the shortest way the way a thing was sent stays good.
float KeptWayPixels() {
    constexpr float ofShorterSide = 0.05f;
    const Vector2 screen(Screen::Size());
    return ofShorterSide * std::min(screen.x, screen.y);
}

} // namespace

Rect HudArea::Room() {
    const float margin = Margin();
    return Rect::FromCorners(Vector2(margin), Vector2(Screen::Size()) - margin);
}

float HudArea::Fit(const Rect& shown, const Rect& room) {
    const Vector2 fit = room.size / glm::max(shown.size, Vector2(1));
    return std::min({1.0f, fit.x, fit.y});
}

bool HudArea::IsOnScreen(const Rect& shown) {
    return shown.Overlaps(Rect{Vector2(0), Vector2(Screen::Size())});
}

HudArea::Placement HudArea::PlaceClear(const Rect& shown, Vector2 anchor, Vector2 wayBefore) {
    // Wholly off the screen, nothing of it is cut: it is not seen at all.
    if (!IsOnScreen(shown)) {
        return {.fitted = shown};
    }

    const Rect room = Room();
    const float scale = Fit(shown, room);
    const Rect fitted = Rect::FromCorners(anchor + (shown.Min() - anchor) * scale,
                                          anchor + (shown.Max() - anchor) * scale);
    const Vector2 way = WayClear(fitted, room, Parts());
    if (glm::length(way) == 0) {
        return {scale, way, fitted};
    }

    // It moves anyway: not onto what is to be seen, if it need not.
    const std::span<const Rect> kept = KeptClearOf();
    const Vector2 shortest = ShortestWayClear(fitted, room, kept).value_or(way);
    const bool keepsWay = glm::length(wayBefore) > 0 &&
                          glm::length(wayBefore) <= glm::length(shortest) + KeptWayPixels() &&
                          IsWithin(Moved(fitted, wayBefore), room) &&
                          IsClearOf(Moved(fitted, wayBefore), kept);
    return {scale, keepsWay ? wayBefore : shortest, fitted};
}

std::span<const Rect> HudArea::Parts() {
    HudCache& parts = *cache;
    if (parts.frame != Time::FrameCount()) {
        parts.frame = Time::FrameCount();
        CollectParts(parts.parts);
    }
    return parts.parts;
}

Vector2 HudArea::WayClear(const Rect& shown, const Rect& room, std::span<const Rect> parts) {
    return ShortestWayClear(shown, room, parts).value_or(IntoRoom(shown, room));
}

} // namespace Nerith::Core
