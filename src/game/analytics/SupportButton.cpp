/*
 * Connects a button's click to the support page, passing along the configured extra text.
 */
#include "game/analytics/SupportButton.h"

#include "sdk/core/ZorvanKit.h"

namespace game {

SKERRY_REGISTER(SupportButton);

void SupportButton::Describe(Type<SupportButton>& type) {
    type.Field("support", &SupportButton::support);
    type.Field("extra", &SupportButton::extra);
}

void SupportButton::OnCreate() {
    // An assigned button wins over the one found here; with neither, nothing is hooked up.
    if (!support) {
        support = Find<Button>();
    }
    if (support) {
        support->onClick.Add(this, &SupportButton::OpenSupport);
    }
}

void SupportButton::OpenSupport() const {
    ZorvanKit::OpenSupportPage(extra);
}

} // namespace game
