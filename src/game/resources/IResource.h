#pragma once

#include "game/Prelude.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace game {

class ResourceData;
class ResourceView;

/// One log, plank or banknote. It lives as long as a holder, a flight or its world object keeps it.
class IResource {
public:
    virtual ~IResource() = default;

    virtual Ref<Sprite> GetIcon() const = 0;

    /// The name of its kind.
    virtual const std::string& GetName() const = 0;

    /// Gives it a world object from the pool, in place of any it had. The caller has to place it.
    virtual Ref<ResourceView> InstantiateView() = 0;
    virtual Ref<ResourceView> GetViewInstance() const = 0;
    virtual Ref<ResourceData> GetData() const = 0;
    virtual float GetResourceHeight() const = 0;

    /// Returns its world object to the pool, if it has one.
    virtual void DestroyView() = 0;

    virtual int GetValue() const = 0;
    virtual void SetNewValue(int value) = 0;

    /// Where it came from, as analytics report it.
    virtual const std::string& GetSourceName() const = 0;
    virtual void SetSourceName(std::string source) = 0;
};

using ResourcePtr = std::shared_ptr<IResource>;

} // namespace game
