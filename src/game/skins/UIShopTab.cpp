/*
 * Titles a shop tab in both looks and gives its button an action; the button shows only while the
 * tab is inactive.
 */
#include "game/skins/UIShopTab.h"

namespace game {

SKERRY_REGISTER(UIShopTab);

void UIShopTab::Describe(Type<UIShopTab>& type) {
    type.Field("activeTab", &UIShopTab::activeTab).Required();
    type.Field("button", &UIShopTab::button).Required();
    type.Field("tabTitles", &UIShopTab::tabTitles).Required();
}

void UIShopTab::LoadTab(const std::string& title, Callback<> buttonEvent) {
    for (const Ref<TextLabel>& label : tabTitles) {
        label->SetText(title);
    }
    // Earlier handlers go first, so loading a tab again replaces its action instead of adding a
    // second one.
    button->onClick.SetWired({});
    button->onClick.Clear();
    if (buttonEvent) {
        button->onClick.Add(std::move(buttonEvent));
    }
}

void UIShopTab::SetTab(bool enabled) {
    activeTab->SetActive(enabled);
    button->GetNode()->SetActive(!enabled);
}

} // namespace game
