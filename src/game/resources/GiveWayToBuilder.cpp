#include "game/resources/GiveWayToBuilder.h"

#include "engine/ui/FadeGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/widgets/StayInSight.h"
#include "game/characters/player/BuilderOnScreen.h"

namespace game {
namespace {

constexpr float fadeSeconds = 0.2f;

/// Farther away on the ground, a bubble cannot cover the builder on the screen.
constexpr float reach = 4;

bool Covers(const RectTransform& rect) {
    return BuilderOnScreen::IsCoveredBy(rect.WorldCorners());
}

} // namespace

SKERRY_REGISTER(GiveWayToBuilder);

void GiveWayToBuilder::Describe(Type<GiveWayToBuilder>& type) {
    // Where a bubble has been moved to stay in sight is where it covers him.
    type.Priority(StayInSight::priority + 1);
    type.Field("group", &GiveWayToBuilder::group);
    type.Field("bubble", &GiveWayToBuilder::bubble).Required();
    type.Field("panels", &GiveWayToBuilder::panels);
    type.Field("fadedAlpha", &GiveWayToBuilder::fadedAlpha);
    type.Field("everyImage", &GiveWayToBuilder::everyImage);
}

bool GiveWayToBuilder::Keep(Graphic& graphic) {
    if (!panels.empty()) {
        return true;
    }
    if (!everyImage) {
        return false;
    }
    if (auto* image = graphic.As<UiImage>()) {
        _images.emplace_back(image);
    }
    return true;
}

void GiveWayToBuilder::Drop(Graphic& graphic) {
    std::erase(_images, Ref<UiImage>(graphic.As<UiImage>()));
}

void GiveWayToBuilder::OnAfterFrame() {
    const std::optional<Vector3> feet = BuilderOnScreen::Feet();
    // One moved across the screen to stay whole may come over him from farther away.
    const Ref<StayInSight> placing = Find<StayInSight>();
    const bool isNear = feet && (glm::length(Horizontal(*feet - Position())) < reach ||
                                 (placing && placing->IsMoved()));
    if (!isNear && !_isCovering && !_hasGivenWay && (!group || group->alpha == 1)) {
        return;
    }

    _isCovering = isNear && Covers();

    // Only while it covers him: a backdrop costs the canvases a draw call of their own.
    for (const Ref<Graphic>& panel : panels) {
        if (panel) {
            panel->SetGivingWay(_isCovering);
        }
    }
    GiveWay(isNear);
    if (group) {
        const float target = _isCovering ? fadedAlpha : 1;
        group->alpha = MoveTowards(group->alpha, target, Time::Delta() / fadeSeconds);
    }
}

bool GiveWayToBuilder::Covers() const {
    // The panels too, since a tail hangs out of the bubble.
    return game::Covers(*bubble) || std::ranges::any_of(panels, [](const Ref<Graphic>& panel) {
               return panel && game::Covers(*panel->GetRect());
           });
}

void GiveWayToBuilder::GiveWay(bool isNear) {
    _hasGivenWay = false;
    for (const Ref<UiImage>& image : _images) {
        if (!image) {
            continue;
        }
        const bool covers = isNear && game::Covers(*image->GetRect());
        image->SetGivingWay(covers);
        _hasGivenWay = _hasGivenWay || covers;
    }
}

} // namespace game
