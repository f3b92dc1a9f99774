/*
 * Registers a shop page's fields and makes its slots pop up in turn when the page is enabled.
 */
#include "game/skins/UIShopPage.h"

#include "game/skins/UIShopSlot.h"

namespace game {
namespace {

constexpr float slotPopSeconds = 0.45f;
constexpr float slotPopStagger = 0.05f;

} // namespace

SKERRY_REGISTER(UIShopPage);

void UIShopPage::Describe(Type<UIShopPage>& type) {
    type.Field("pageName", &UIShopPage::pageName);
    type.Field("pageImage", &UIShopPage::pageImage);
    type.Field("pageColor", &UIShopPage::pageColor);
    type.Field("slots", &UIShopPage::slots).Required();
}

void UIShopPage::OnEnable() {
    for (int index = 0; index < std::ssize(slots); ++index) {
        const Ref<Node> slot = slots[index]->GetNode();
        // Set at once, so slots still waiting for their delay are not visible. Slot 0 starts
        // immediately, slot 4 after 0.2 seconds.
        slot->SetLocalScale(0);
        tween::Scale(slot, 1, slotPopSeconds)
            .SetEase(tween::Ease::OutBack)
            .SetDelay(slotPopStagger * static_cast<float>(index));
    }
}

} // namespace game
