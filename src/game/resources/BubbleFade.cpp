#include "game/resources/BubbleFade.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/camera/CameraHandler.h"
#include "game/characters/player/PlayerBehaviour.h"

namespace game {
namespace {

constexpr float fadeSeconds = 0.2f;
constexpr float playerHeight = 1.7f;
constexpr float playerHalfWidth = 0.4f;

/// Farther away on the ground, a bubble cannot cover the player on the screen.
constexpr float reach = 4;

/// The smallest upright rectangle on the screen that holds all these points of the world.
Rect OnScreen(const Camera& camera, std::span<const Vector3> points) {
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
    type.Field("group", &BubbleFade::group).Required();
    type.Field("bubble", &BubbleFade::bubble).Required();
    type.Field("fadedAlpha", &BubbleFade::fadedAlpha);
}

void BubbleFade::OnAfterFrame() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::Get();
    const Vector3 feet = player ? player->GetNode()->Position() : Vector3();
    const bool isNear = player && player->GetNode()->IsActive() &&
                        glm::length(Horizontal(feet - Position())) < reach;
    if (!isNear && group->alpha == 1) {
        return;
    }

    const Ref<Camera> camera = CameraHandler::MainCamera();
    const bool isCovering = isNear && camera && CoversPlayer(*camera, feet);

    const float target = isCovering ? fadedAlpha : 1;
    group->alpha = MoveTowards(group->alpha, target, Time::Delta() / fadeSeconds);
}

bool BubbleFade::CoversPlayer(const Camera& camera, Vector3 feet) const {
    const Vector3 side = camera.GetNode()->Rotation() * axis::right * playerHalfWidth;
    const Vector3 head = feet + Vector3(0, playerHeight, 0);
    const std::array<Vector3, 4> player{feet - side, feet + side, head - side, head + side};
    return OnScreen(camera, bubble->WorldCorners()).Overlaps(OnScreen(camera, player));
}

} // namespace game
