#pragma once

#include "game/Prelude.h"

namespace game {

/// How the balance sheet sets what a building makes.
class IProductionSetter {
public:
    virtual ~IProductionSetter() = default;

    virtual void SetProductionValue(float value) = 0;
    virtual void SetCapacityCount(int count) = 0;
};

/// How a fire or a virus stops a building's work, and lets it go on.
class IBuilding_FunctionalState {
public:
    virtual ~IBuilding_FunctionalState() = default;

    virtual void SetFunctionalState(bool pause) = 0;
};

/// A building that sends out a service car.
class IBuilding_ServiceStation {
public:
    virtual ~IBuilding_ServiceStation() = default;

    virtual Ref<Node> carSpawn() const = 0;
};

} // namespace game
