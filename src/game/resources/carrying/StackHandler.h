#pragma once

#include "game/resources/IResource.h"

#include <span>
#include <vector>

namespace game {

/// The swaying stack on a character's back. Each item trails its slot, and the higher slots lean
/// away from where the character is heading.
class StackHandler final : public Component {
public:
    static void Describe(Type<StackHandler>& type);

    /// An item that is in the world flies onto the stack; any other pops in there.
    Ref<ResourceView> AddResourceInstanceToStack(const ResourcePtr& resourceToAdd);

    /// They pop in all at once, and the stack is laid out once for all of them.
    void PopInAll(std::span<const ResourcePtr> items);

    /// The item's world object stays where it is, for the taker to move.
    void RemoveResourceInstanceFromStack(int order);

    /// For the owner to call every frame.
    void UpdateStackPosition(Vector3 moveDirection);

    /// How many items make a column.
    void SetMaxHeight(int maxHeight);

    void SetStackPositionAndRotation(Vector3 localPos, Vector3 localEuler);
    void ResetStackPosition() { SetStackPositionAndRotation(stackPosition, {}); }

private:
    struct ResourcesStack {
        ResourcePtr resource;
        Ref<ResourceView> resourceInstanced;
        bool sync = false; ///< It has landed, and follows its slot.
        float currentHeight = 0;
        Vector3 refVelocity;
        tween::Tween moveTween;
    };

    void OnCreate() override { stackPosition = GetNode()->LocalPosition(); }

    ResourcesStack& Attach(const ResourcePtr& resource);
    void FlyIn(ResourcesStack& item);
    void PopIn(ResourcesStack& item);
    void PlaceOnStack(ResourcesStack& item);
    void OnLanded(Ref<ResourceView> view);

    int IndexOf(Ref<ResourceView> view) const;
    int ColumnOf(int index) const { return maxHeightCount > 0 ? index / maxHeightCount : 0; }
    Vector3 SlotPosition(int index) const;
    Quaternion Facing() const { return LookRotation(stackHolder->Forward()); }
    void RefreshHeights();
    void Refresh();
    void FollowSlots();

    float damping = 0.2f;
    float directionDamping = 0.2f;
    float maxDirectionSpeed = infinity;
    float distributionAmplitude = 0;

    /// The share of the sway, from the bottom of the stack to its top.
    AnimationCurve offsetDistribution;
    int maxHeightCount = 0;

    /// y is the gap above each item, and z the distance between columns.
    Vector3 itemOffset;
    Ref<Node> stackHolder;

    std::vector<ResourcesStack> catchedList;
    Vector3 stackPosition;
    Vector3 offsetDirection;
    float worldMaxHeight = 0;
    Vector3 offsetDirectionRef;
};

} // namespace game
