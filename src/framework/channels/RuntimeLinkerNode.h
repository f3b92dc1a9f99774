#pragma once

#include "framework/channels/RuntimeEvent.h"

#include <vector>

namespace Nerith::Core {

/// An asset through which objects find each other by type, until a signal empties it.
class RuntimeLinkerNode final : public Asset {
public:
    static void Describe(Type<RuntimeLinkerNode>& type);

    void AddLink(Ref<Object> link);
    void ClearLinks();

    /// The first link that is a `T`; empty when there is none.
    template <class T>
    Ref<T> GetLink() const {
        for (const Ref<Object>& link : links) {
            if (const Ref<T> found = link.As<T>()) {
                return found;
            }
        }
        return {};
    }

    template <class T>
    bool TryGetLink(Ref<T>& link) const {
        link = GetLink<T>();
        return static_cast<bool>(link);
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<RuntimeEvent> _clearEvent;
    std::vector<Ref<Object>> links;
};

} // namespace Nerith::Core
