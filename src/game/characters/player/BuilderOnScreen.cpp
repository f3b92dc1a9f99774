/*
 * Works out once a frame where the player's figure falls on the main camera's screen. Feet, Rects
 * and IsCoveredBy go through Of, which refreshes the shared result first, so their answers agree
 * within a frame. Refresh clears the old result, then Measure adds a rectangle for a standing
 * figure and, through BodyRect, one for the meshes.
 */
#include "game/characters/player/BuilderOnScreen.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/ScreenBox.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPoints.h"
#include "framework/camera/CameraHandler.h"
#include "game/characters/player/CharacterView.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/characters/player/PlayerBuilder.h"

namespace game {
namespace {

constexpr float playerHeight = 1.7f;
constexpr float playerHalfWidth = 0.4f;

} // namespace

BuilderOnScreen& BuilderOnScreen::Of() {
    BuilderOnScreen& self = Service<BuilderOnScreen>();
    self.Refresh();
    return self;
}

std::optional<Vector3> BuilderOnScreen::Feet() {
    return Of()._feet;
}

std::span<const Rect> BuilderOnScreen::Rects() {
    const BuilderOnScreen& self = Of();
    // The span views the service's own array, which a later frame's refresh overwrites, so it must
    // not be kept.
    return std::span(self._rects).first(self._rectCount);
}

bool BuilderOnScreen::IsCoveredBy(const RectTransform& rect) {
    const std::span<const Rect> figure = Rects();
    if (figure.empty()) {
        return false;
    }
    const Rect shown = UiPoints::ScreenBounds(rect);
    return std::ranges::any_of(figure, [&](const Rect& part) { return shown.Overlaps(part); });
}

void BuilderOnScreen::Refresh() {
    if (_frame == Time::FrameCount()) {
        return;
    }
    // Noted before the early return below, so an absent player is looked up only once a frame too.
    _frame = Time::FrameCount();
    _feet.reset();
    _rectCount = 0;

    const Ref<PlayerBehaviour> player = PlayerBehaviour::Get();
    if (!player || !player->GetNode()->IsActive()) {
        return;
    }
    _feet = player->GetNode()->Position();
    if (const Ref<Camera> camera = CameraHandler::MainCamera()) {
        Measure(*camera, *_feet);
    }
}

void BuilderOnScreen::Measure(const Camera& camera, Vector3 feet) {
    ++_measurements;
    // The camera's right, not the player's, so the box of 0.8 by 1.7 shows its full width from
    // whichever side he is seen.
    const Vector3 side = camera.GetNode()->Rotation() * axis::right * playerHalfWidth;
    const Vector3 head = feet + Vector3(0, playerHeight, 0);
    ScreenBox standing(camera);
    for (const Vector3& corner : {feet - side, feet + side, head - side, head + side}) {
        standing.Add(corner);
    }
    _rects[_rectCount++] = *standing.Box();
    if (const std::optional<Rect> body = BodyRect(camera)) {
        _rects[_rectCount++] = *body;
    }
}

std::optional<Rect> BuilderOnScreen::BodyRect(const Camera& camera) {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::Get();
    const Ref<CharacterView> view = player->host ? player->host->view() : nullptr;
    if (!view) {
        return std::nullopt;
    }
    view->GetNode()->FindAllInChildren(_renderers);
    ScreenBox body(camera);
    for (const Ref<Renderer>& renderer : _renderers) {
        const Bounds bounds = renderer->GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of `corner` pick the signs: 5 is 101 in binary, which gives (1, -1, 1). All
            // eight corners count, as any of them can be outermost on the screen.
            const Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            body.Add(bounds.center + sign * bounds.Extents());
        }
    }
    return body.Box();
}

} // namespace game
