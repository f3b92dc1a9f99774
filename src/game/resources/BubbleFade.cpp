/*
 * After each frame this projects the player and the bubble onto the screen as upright rectangles
 * and checks whether they overlap. The result turns the panels into backdrops and moves the
 * group's alpha towards its faded or full value. A distance check on the ground comes first, so a
 * distant bubble that is already restored costs no projection. The covering flag lasts from one
 * frame to the next, so that a bubble the player has just left is still brought back.
 */
#include "game/resources/BubbleFade.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/camera/CameraHandler.h"
#include "game/characters/player/CharacterView.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/characters/player/PlayerBuilder.h"

namespace game {
namespace {

constexpr float fadeSeconds = 0.2f;
constexpr float playerHeight = 1.7f;
constexpr float playerHalfWidth = 0.4f;

/// Farther away on the ground, a bubble cannot cover the player on the screen.
constexpr float reach = 4;

/// The smallest upright rectangle on the screen that holds all these points of the world.
Rect OnScreen(const Camera& camera, std::span<const Vector3> points) {
    // The limits start inside out, so the first point sets both of them. With no points they would
    // stay that way, which is why CoversBody checks for an empty list before it calls this.
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max(std::numeric_limits<float>::lowest());
    for (const Vector3& point : points) {
        const Vector2 pixel(camera.WorldToScreenPoint(point));
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return {min, max - min};
}

} // namespace

SKERRY_REGISTER(BubbleFade);

void BubbleFade::Describe(Type<BubbleFade>& type) {
    type.Field("group", &BubbleFade::group);
    type.Field("bubble", &BubbleFade::bubble).Required();
    type.Field("panels", &BubbleFade::panels);
    type.Field("fadedAlpha", &BubbleFade::fadedAlpha);
}

void BubbleFade::OnAfterFrame() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::Get();
    const Vector3 feet = player ? player->GetNode()->Position() : Vector3();
    const bool isNear = player && player->GetNode()->IsActive() &&
                        glm::length(Horizontal(feet - Position())) < reach;
    // Distance alone is not enough to stop: the panels must have been reset and the alpha must be
    // back at exactly 1, or the bubble would stay partly faded.
    if (!isNear && !_isCovering && (!group || group->alpha == 1)) {
        return;
    }

    const Ref<Camera> camera = CameraHandler::MainCamera();
    // The order matters: isNear implies that there is a player, so he is dereferenced only after
    // it. The test with four points also spares the walk through his renderers when it already
    // succeeds.
    _isCovering = isNear && camera && (CoversPlayer(*camera, feet) || CoversBody(*camera, *player));

    // Only while it covers him: a backdrop costs the canvases a draw call of their own.
    for (const Ref<Graphic>& panel : panels) {
        if (panel) {
            panel->isBackdrop = _isCovering;
        }
    }
    if (group) {
        const float target = _isCovering ? fadedAlpha : 1;
        // The speed is that of a full fade from 0 to 1 in fadeSeconds, so going from 1 to 0.6
        // takes 0.4 * 0.2 = 0.08 seconds.
        group->alpha = MoveTowards(group->alpha, target, Time::Delta() / fadeSeconds);
    }
}

bool BubbleFade::CoversPlayer(const Camera& camera, Vector3 feet) const {
    // The width runs along the camera's right, so the rectangle stays 0.8 wide from whichever side
    // the camera looks.
    const Vector3 side = camera.GetNode()->Rotation() * axis::right * playerHalfWidth;
    const Vector3 head = feet + Vector3(0, playerHeight, 0);
    const std::array<Vector3, 4> player{feet - side, feet + side, head - side, head + side};
    return Covers(camera, OnScreen(camera, player));
}

bool BubbleFade::CoversBody(const Camera& camera, const PlayerBehaviour& player) const {
    const Ref<CharacterView> view = player.host ? player.host->view() : nullptr;
    if (!view) {
        return false;
    }
    std::vector<Vector3> corners;
    for (const Ref<Renderer>& renderer : view->GetNode()->FindAllInChildren<Renderer>()) {
        const Bounds bounds = renderer->GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // Each of the three bits picks a side on one axis: corner 5, binary 101, gives (1, -1,
            // 1).
            const Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            corners.push_back(bounds.center + sign * bounds.Extents());
        }
    }
    return !corners.empty() && Covers(camera, OnScreen(camera, corners));
}

bool BubbleFade::Covers(const Camera& camera, const Rect& onScreen) const {
    // The panels too, since a tail hangs out of the bubble.
    if (OnScreen(camera, bubble->WorldCorners()).Overlaps(onScreen)) {
        return true;
    }
    return std::ranges::any_of(panels, [&](const Ref<Graphic>& panel) {
        return panel && OnScreen(camera, panel->GetRect()->WorldCorners()).Overlaps(onScreen);
    });
}

} // namespace game
