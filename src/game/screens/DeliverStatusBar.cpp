/*
 * Keeps one row for each kind of resource with a count other than 0, and fades the whole bar in or
 * out. The rows and the bar's visibility are independent: changing a count does not show the bar.
 */
#include "game/screens/DeliverStatusBar.h"

#include "engine/ui/UiTweens.h"
#include "game/resources/ResourceData.h"

namespace game {
namespace {

constexpr float deliveriesFadeSeconds = 0.35f;

} // namespace

SKERRY_REGISTER(DeliverStatusBar);

void DeliverStatusBar::Describe(Type<DeliverStatusBar>& type) {
    type.Base<UIScreen>();
    type.Field("_barCanvas", &DeliverStatusBar::_barCanvas).Required();
    type.Field("_missionsHolder", &DeliverStatusBar::_missionsHolder).Required();
    type.Field("_displayResourcePrefab", &DeliverStatusBar::_displayResourcePrefab).Required();
}

void DeliverStatusBar::SetResourceCount(Ref<ResourceData> resource, int count) {
    const auto row = std::ranges::find(_displayedResources, resource, &UIDisplayResource::resource);
    if (row != _displayedResources.end()) {
        (*row)->SetCountAndState(count);
        // A count of 0 removes the row, and for a kind without a row it does nothing. The node is
        // destroyed first, because erasing invalidates the iterator.
        if (count == 0) {
            Destroy((*row)->GetNode());
            _displayedResources.erase(row);
        }
    } else if (count != 0) {
        const Ref<UIDisplayResource> added = Instantiate(_displayResourcePrefab, _missionsHolder);
        added->SetResourceData(resource);
        added->SetCountAndState(count);
        _displayedResources.push_back(added);
    }
}

void DeliverStatusBar::SetBarState(bool state) {
    // Asking for the present state again does nothing, so a running fade is not restarted.
    if (std::exchange(_barState, state) != state) {
        // The old fade must end first, or two would drive the same alpha.
        tween::Kill(_barCanvas);
        tween::Fade(_barCanvas, state ? 1.0f : 0.0f, deliveriesFadeSeconds);
    }
}

} // namespace game
