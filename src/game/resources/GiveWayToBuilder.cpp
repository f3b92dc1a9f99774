#include "game/resources/GiveWayToBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/StayInSight.h"
#include "game/characters/player/BuilderOnScreen.h"

namespace game {
namespace {

constexpr float fadeSeconds = 0.2f;

/// Farther away on the ground, a bubble cannot cover the builder on the screen.
constexpr float reach = 4;

bool Covers(const RectTransform& rect) {
    return BuilderOnScreen::IsCoveredBy(rect);
}

bool IsInWorld(const Node& node) {
    const Ref<Canvas> canvas = node.FindInParents<Canvas>();
    return canvas && canvas->Root()->Mode() == CanvasMode::World;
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
    type.Field("everyGraphic", &GiveWayToBuilder::everyGraphic);
}

bool GiveWayToBuilder::Keep(Graphic& graphic) {
    if (panels.empty() && !everyGraphic) {
        return false;
    }
    // A panel gives way with the whole bubble, since its tail hangs out of it.
    if (std::ranges::find(panels, Ref<Graphic>(&graphic)) == panels.end()) {
        _graphics.emplace_back(&graphic);
    }
    return true;
}

void GiveWayToBuilder::Drop(Graphic& graphic) {
    std::erase(_graphics, Ref<Graphic>(&graphic));
}

void GiveWayToBuilder::OnAfterFrame() {
    const bool isNear = IsNear(BuilderOnScreen::Feet());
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

bool GiveWayToBuilder::IsNear(const std::optional<Vector3>& feet) {
    if (!feet) {
        return false;
    }
    if (!IsInWorld(*GetNode())) {
        return true;
    }
    // One moved across the screen to stay whole may come over him from farther away.
    const Ref<StayInSight> placing = Find<StayInSight>();
    return glm::length(Horizontal(*feet - Position())) < reach || (placing && placing->IsMoved());
}

bool GiveWayToBuilder::Covers() const {
    // The panels too, since a tail hangs out of the bubble.
    return game::Covers(*bubble) || std::ranges::any_of(panels, [](const Ref<Graphic>& panel) {
               return panel && game::Covers(*panel->GetRect());
           });
}

void GiveWayToBuilder::GiveWay(bool isNear) {
    _hasGivenWay = false;
    for (const Ref<Graphic>& graphic : _graphics) {
        if (!graphic) {
            continue;
        }
        const bool covers = isNear && game::Covers(*graphic->GetRect());
        graphic->SetGivingWay(covers);
        _hasGivenWay = _hasGivenWay || covers;
    }
}

} // namespace game
