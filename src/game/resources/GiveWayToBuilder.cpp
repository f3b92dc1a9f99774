#include "game/resources/BubbleFade.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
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
    type.Field("everyImage", &BubbleFade::everyImage);
}

void BubbleFade::OnAfterFrame() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::Get();
    const Vector3 feet = player ? player->GetNode()->Position() : Vector3();
    const bool isNear = player && player->GetNode()->IsActive() &&
                        glm::length(Horizontal(feet - Position())) < reach;
    if (!isNear && !_isCovering && _givenWay.empty() && (!group || group->alpha == 1)) {
        return;
    }

    const Ref<Camera> camera = CameraHandler::MainCamera();
    const std::vector<Rect> onScreen =
        isNear && camera ? PlayerRects(*camera, feet, *player) : std::vector<Rect>();
    _isCovering = !onScreen.empty() && Covers(*camera, onScreen);

    // Only while it covers him: a backdrop costs the canvases a draw call of their own.
    for (const Ref<Graphic>& panel : panels) {
        if (panel) {
            panel->isBackdrop = _isCovering;
        }
    }
    if (everyImage && camera) {
        GiveWay(*camera, onScreen);
    }
    if (group) {
        const float target = _isCovering ? fadedAlpha : 1;
        group->alpha = MoveTowards(group->alpha, target, Time::Delta() / fadeSeconds);
    }
}

void BubbleFade::GiveWay(const Camera& camera, std::span<const Rect> player) {
    for (const Ref<Graphic>& image : _givenWay) {
        if (image) {
            image->isBackdrop = false;
        }
    }
    _givenWay.clear();
    if (player.empty()) {
        return;
    }

    // A bubble below it keeps its own way: its panels give way, and what it holds stays over him.
    const auto isInBubble = [&](const Ref<UiImage>& image) {
        for (Ref<Node> node = image->GetNode(); node && node != GetNode(); node = node->Parent()) {
            const Ref<BubbleFade> inner = node->Find<BubbleFade>();
            if (inner && !inner->panels.empty()) {
                return true;
            }
        }
        return false;
    };
    for (const Ref<UiImage>& image : GetNode()->FindAllInChildren<UiImage>()) {
        const Rect rect = OnScreen(camera, image->GetRect()->WorldCorners());
        if (!isInBubble(image) && std::ranges::any_of(player, [&](const Rect& figure) {
                return rect.Overlaps(figure);
            })) {
            image->isBackdrop = true;
            _givenWay.push_back(image);
        }
    }
}

std::vector<Rect> BubbleFade::PlayerRects(const Camera& camera, Vector3 feet,
                                          const PlayerBehaviour& player) {
    const Vector3 side = camera.GetNode()->Rotation() * axis::right * playerHalfWidth;
    const Vector3 head = feet + Vector3(0, playerHeight, 0);
    const std::array<Vector3, 4> standing{feet - side, feet + side, head - side, head + side};
    std::vector<Rect> rects{OnScreen(camera, standing)};

    const Ref<CharacterView> view = player.host ? player.host->view() : nullptr;
    if (!view) {
        return rects;
    }
    std::vector<Vector3> corners;
    for (const Ref<Renderer>& renderer : view->GetNode()->FindAllInChildren<Renderer>()) {
        const Bounds bounds = renderer->GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            corners.push_back(bounds.center + sign * bounds.Extents());
        }
    }
    if (!corners.empty()) {
        rects.push_back(OnScreen(camera, corners));
    }
    return rects;
}

bool BubbleFade::Covers(const Camera& camera, std::span<const Rect> player) const {
    const auto coversHim = [&](const Rect& rect) {
        return std::ranges::any_of(player,
                                   [&](const Rect& figure) { return rect.Overlaps(figure); });
    };
    // The panels too, since a tail hangs out of the bubble.
    if (coversHim(OnScreen(camera, bubble->WorldCorners()))) {
        return true;
    }
    return std::ranges::any_of(panels, [&](const Ref<Graphic>& panel) {
        return panel && coversHim(OnScreen(camera, panel->GetRect()->WorldCorners()));
    });
}

} // namespace game
