#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Toggle;

/// Of the toggles that name this group, at most one is on.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// Empty when all are off.
    Ref<Toggle> ActiveToggle() const;

    /// Whether the one that is on can be switched off, other than by switching on another.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void Join(Ref<Toggle> toggle);

    std::vector<Ref<Toggle>> _toggles;
};

} // namespace engine
