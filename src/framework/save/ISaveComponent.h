#pragma once

#include "engine/types/Record.h"
#include "framework/Prelude.h"

#include <string>

namespace Nerith::Core {

/// A component whose state lasts from one visit of its stage to the next. One that stands in the
/// scene is found by the stage's `SaveComponentsResolver`; one made later registers itself there.
class ISaveComponent {
public:
    virtual ~ISaveComponent() = default;

    Ref<Component> GetComponent() { return dynamic_cast<Component*>(this); }

    /// Entries are stored and loaded in ascending order.
    virtual int GetSaveOrder() const = 0;

    /// One that says no is still written, but not loaded.
    virtual bool IsSaveable() const { return true; }

    /// Usually `ToJson` of a described record.
    virtual std::string Save() const = 0;

    /// The text may be anything. Throw for what makes no sense, as `FromJson` does, before changing
    /// any state: that is logged as a warning, and the other entries still load.
    virtual void Load(const std::string& data) = 0;
};

} // namespace Nerith::Core
