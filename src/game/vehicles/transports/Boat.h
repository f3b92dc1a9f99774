#pragma once

#include "game/resources/ResourcesCargo.h"

#include <vector>

namespace game {

/// Where the cargo boat unloads.
class IPort {
public:
    virtual ~IPort() = default;

    virtual bool HasSpace(int requiredCount) const = 0;
    virtual int GetFreeSlotsCount() const = 0;

    /// Never more items than it has free slots.
    virtual void GrabResource(std::vector<ResourcePtr> items) = 0;
};

/// The port's cargo boat. It sails in with goods, hands them over as there is room, and sails out.
class Boat final : public Component {
public:
    static void Describe(Type<Boat>& type);

    void LoadBoat(int count);

    /// Says how many goods the next trip brings, and makes room for them.
    void SetCount(int count);

    void SwimToPort();

    /// From `SwimToPort` until it is out at sea again.
    bool isWorking() const { return _isWorking; }

    Ref<ResourcesCargo> goodsCargo;

private:
    Routine Unload();
    void HandOverBatch();
    void SailAway();

    Ref<IPort> port;

    /// It moors facing as the third point of the way in does.
    std::vector<Ref<Node>> swimInTrajectory;
    std::vector<Ref<Node>> swimOutTrajectory;
    int unloadAtOneTime = 2;

    bool _isWorking = false;
    int currentCount = 0;
    int countLeft = 0;
};

} // namespace game
