/*
 * Lists the toggles of a group and finds the one that is on; the toggles themselves switch each
 * other off.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace engine {

SKERRY_REGISTER(ToggleGroup);

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(
        _toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found != _toggles.end() ? *found : nullptr;
}

void ToggleGroup::Join(Ref<Toggle> toggle) {
    // Empty entries are dropped at each join, and a listed toggle is not added twice, so joining
    // again is harmless.
    RemoveEmpty(_toggles);
    if (std::ranges::find(_toggles, toggle) == _toggles.end()) {
        _toggles.push_back(toggle);
    }
}

} // namespace engine
