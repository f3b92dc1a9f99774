/*
 * Lays out carried items in columns on a holder node and keeps them trailing their slots. A new
 * item joins the list, then either flies in from the world or pops in at the holder; until it has
 * landed its tween moves it, and after that FollowSlots does. Adding, landing and removing all
 * lead through RefreshHeights, since they can shift the slots. UpdateStackPosition has to be
 * called every frame to turn the sway and let the items catch up.
 */
#include "game/resources/carrying/StackHandler.h"

#include "engine/physics/Rigidbody.h"
#include "framework/functions/Smoothing.h"
#include "game/resources/ResourceView.h"

#include <algorithm>

namespace game {
namespace {

constexpr float stackFlightSeconds = 0.35f;
constexpr float stackPopSeconds = 0.2f;

// An item shrinks by this much in flight, then grows back and wobbles as it lands.
constexpr float flightShrink = 0.2f;
constexpr float regrowSeconds = 0.1f;
constexpr float landingPunch = 0.1f;
constexpr float landingPunchSeconds = 0.3f;
constexpr int landingVibrations = 3;

/// A lower stack sways only as the bottom of one this high would.
constexpr float leastSwayHeight = 5;

} // namespace

SKERRY_REGISTER(StackHandler);

void StackHandler::Describe(Type<StackHandler>& type) {
    type.Field("damping", &StackHandler::damping);
    type.Field("directionDamping", &StackHandler::directionDamping);
    type.Field("maxDirectionSpeed", &StackHandler::maxDirectionSpeed);
    type.Field("distributionAmplitude", &StackHandler::distributionAmplitude);
    type.Field("offsetDistribution", &StackHandler::offsetDistribution);
    type.Field("maxHeightCount", &StackHandler::maxHeightCount);
    type.Field("itemOffset", &StackHandler::itemOffset);
    type.Field("stackHolder", &StackHandler::stackHolder).Required();
}

Ref<ResourceView> StackHandler::AddResourceInstanceToStack(const ResourcePtr& resourceToAdd) {
    // Asked before Attach, which gives the resource a view if it has none and would make it seem
    // to be in the world.
    const bool isInWorld = static_cast<bool>(resourceToAdd->GetViewInstance());
    ResourcesStack& item = Attach(resourceToAdd);
    // A flying item gets no Refresh until it lands, but its flight already needs the height of its
    // slot.
    RefreshHeights();
    if (isInWorld) {
        FlyIn(item);
    } else {
        PopIn(item);
    }
    return item.resourceInstanced;
}

void StackHandler::PopInAll(std::span<const ResourcePtr> items) {
    catchedList.reserve(catchedList.size() + items.size());
    for (const ResourcePtr& resource : items) {
        PlaceOnStack(Attach(resource));
    }
    Refresh();
}

/// Its world object, or a new one, becomes the stack's.
StackHandler::ResourcesStack& StackHandler::Attach(const ResourcePtr& resource) {
    const Ref<ResourceView> view =
        resource->GetViewInstance() ? resource->GetViewInstance() : resource->InstantiateView();
    view->KillAnimations();
    view->isInteractable = false;
    view->GetNode()->SetParent(stackHolder);
    // Flight and landing change the scale by relative amounts, from 1 to 0.8 and back, so it has
    // to start from 1.
    view->GetNode()->SetLocalScale(1);
    if (const Ref<Rigidbody> body = view->Find<Rigidbody>()) {
        body->SetKinematic(true);
    }
    return catchedList.emplace_back(ResourcesStack{resource, view});
}

void StackHandler::FlyIn(ResourcesStack& item) {
    const Ref<ResourceView> view = item.resourceInstanced;
    // The target is worked out anew at each step, so the flight still ends in the right slot if
    // the stack moves or an item below is taken. It captures the view and not the item, as a
    // growing vector moves its elements.
    const auto fly = [this, view, start = view->Position(),
                      startRotation = view->GetNode()->Rotation()](float value) {
        view->MoveTo(start, startRotation, SlotPosition(IndexOf(view)), Facing(), value);
    };

    tween::Scale(view->GetNode(), -flightShrink, stackFlightSeconds)
        .SetRelative()
        .SetEase(tween::Ease::Linear);
    item.moveTween = tween::Number(0, 1, stackFlightSeconds, {this, fly})
                         .SetEase(tween::Ease::InOutSine)
                         .OnComplete({this, [this, view] { OnLanded(view); }});
}

void StackHandler::OnLanded(Ref<ResourceView> view) {
    tween::Scale(view->GetNode(), flightShrink, regrowSeconds).SetRelative();
    tween::PunchScale(view->GetNode(), landingPunch, landingPunchSeconds, landingVibrations)
        .SetDelay(regrowSeconds)
        .SetEase(tween::Ease::OutSine);

    catchedList.at(IndexOf(view)).sync = true;
    Refresh();
}

void StackHandler::PopIn(ResourcesStack& item) {
    PlaceOnStack(item);
    Refresh();
}

void StackHandler::PlaceOnStack(ResourcesStack& item) {
    Node* node = item.resourceInstanced->GetNode();
    tween::Scale(node, 1, stackPopSeconds).From(0).SetEase(tween::Ease::OutBack);
    // It starts at the holder's own position, and FollowSlots then draws it to its slot.
    node->SetPose(stackHolder->Position(), Facing());
    item.sync = true;
}

void StackHandler::RemoveResourceInstanceFromStack(int order) {
    const ResourcesStack& item = catchedList.at(order);
    // OnLanded looks the item up with at(), which would throw once it is off the list, so the
    // flight has to end first.
    item.moveTween.Kill();
    if (item.resourceInstanced) {
        item.resourceInstanced->KillAnimations();
    }

    catchedList.erase(catchedList.begin() + order);
    Refresh();
}

void StackHandler::UpdateStackPosition(Vector3 moveDirection) {
    offsetDirection = SmoothDamp(offsetDirection, -moveDirection, offsetDirectionRef,
                                 directionDamping, maxDirectionSpeed);
    FollowSlots();
}

void StackHandler::SetMaxHeight(int maxHeight) {
    maxHeightCount = maxHeight;
    Refresh();
}

void StackHandler::SetStackPositionAndRotation(Vector3 localPos, Vector3 localEuler) {
    GetNode()->SetLocalPosition(localPos);
    GetNode()->SetLocalEulerAngles(localEuler);
}

// A view that isn't found gives the size of the list, which SlotPosition answers with the holder's
// position.
int StackHandler::IndexOf(Ref<ResourceView> view) const {
    const auto found = std::ranges::find(catchedList, view, &ResourcesStack::resourceInstanced);
    return static_cast<int>(found - catchedList.begin());
}

Vector3 StackHandler::SlotPosition(int index) const {
    if (index >= std::ssize(catchedList)) {
        return stackHolder->Position();
    }

    const float height = catchedList[index].currentHeight;
    const float depth = itemOffset.z * static_cast<float>(ColumnOf(index));
    // With worldMaxHeight at 2, a slot at height 2 reads the curve at 2 / 5 = 0.4 and not at its
    // end; with both at 10 it reads it at 1.
    const float share = Clamp01(height / std::max(worldMaxHeight, leastSwayHeight));
    const float sway = offsetDistribution.Evaluate(share) * distributionAmplitude;
    return stackHolder->TransformPoint({0, height, depth}) + Horizontal(offsetDirection) * sway;
}

// With three to a column, items 0.3 high and a gap of 0.1, the slots lie at 0, 0.4 and 0.8, and
// the fourth item starts the next column at 0.
void StackHandler::RefreshHeights() {
    float height = 0;
    for (int index = 0; index < std::ssize(catchedList); ++index) {
        if (index > 0 && ColumnOf(index) != ColumnOf(index - 1)) {
            height = 0;
        }
        catchedList[index].currentHeight = height;
        height += catchedList[index].resource->GetResourceHeight() + itemOffset.y;
    }
}

void StackHandler::Refresh() {
    // Measured from where the items are now, not from their slots, and kept until the next
    // Refresh.
    worldMaxHeight = 0;
    for (const ResourcesStack& item : catchedList) {
        worldMaxHeight =
            std::max(worldMaxHeight, item.resourceInstanced->GetNode()->LocalPosition().y);
    }
    RefreshHeights();
    FollowSlots();
}

void StackHandler::FollowSlots() {
    for (int index = 0; index < std::ssize(catchedList); ++index) {
        if (ResourcesStack& item = catchedList[index]; item.sync) {
            Node* node = item.resourceInstanced->GetNode();
            node->SetPosition(
                SmoothDamp(node->Position(), SlotPosition(index), item.refVelocity, damping));
        }
    }
}

} // namespace game
