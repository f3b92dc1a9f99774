/*
 * Builds the advert screen from a template, holds its deadline in real time and reports on closing
 * whether that deadline had passed. Show fills in the new component, OnFrame counts down and calls
 * Close at zero, and the Close operation can end it sooner.
 */
#include "desktop/phone/PlaceholderAdvert.h"

#include "sdk/core/ZorvanKit.h"

namespace desktop {

SKERRY_REGISTER(PlaceholderAdvert);

void PlaceholderAdvert::Describe(Type<PlaceholderAdvert>& type) {
    type.Field("_caption", &PlaceholderAdvert::_caption).Required();
    type.Field("_countdown", &PlaceholderAdvert::_countdown).Required();
    type.Operation("Close", &PlaceholderAdvert::Close);
}

void PlaceholderAdvert::Show(float seconds, Callback<bool> onClosed) {
    const Ref<Node> node = Instantiate(LoadTemplate("device/advert"));
    node->KeepAcrossScenes();

    const Ref<PlaceholderAdvert> advert = node->Find<PlaceholderAdvert>();
    advert->_caption->SetText(sdk::ZorvanKit::getLocalizedString("advert_placeholder"));
    advert->_endTime = Time::PreciseRealNow() + seconds;
    advert->_onClosed = std::move(onClosed);
}

void PlaceholderAdvert::Close() {
    Destroy(GetNode());
    // The callback leaves the member before it runs, so code that it sets off finds the member
    // already empty.
    std::exchange(_onClosed, {})(Time::PreciseRealNow() >= _endTime);
}

void PlaceholderAdvert::OnFrame() {
    const double secondsLeft = _endTime - Time::PreciseRealNow();
    if (secondsLeft > 0) {
        // Rounding up makes 0.2 seconds left read 1, so the label never shows 0.
        _countdown->SetText(std::to_string(CeilToInt(secondsLeft)));
    } else {
        Close();
    }
}

} // namespace desktop
