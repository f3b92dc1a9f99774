/*
 * Switches the language at run time and collects labels that still lack a key. Modules add
 * themselves through `AddModule`, and `ChangeLanguage` has each of them fetch its text again.
 * `Find` walks the whole stage and sorts what `NeedsKey` accepts into two lists, which `Clear`
 * empties.
 */
#include "framework/localization/FindLocalizationText.h"

#include "engine/base/Text.h"
#include "framework/screens/UIManager.h"
#include "sdk/core/ZorvanKit.h"

#include <algorithm>

namespace Nerith::Core {
namespace {

bool HasTwoLetters(std::string_view words) {
    // Past the Latin-1 signs, all but the block of punctuation and symbols counts as a letter.
    const auto isLetter = [](char32_t code) {
        const bool isLatin = (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
        return isLatin || (code >= U'À' && code != U'×' && (code < U'\u2000' || code > U'\u303F'));
    };
    // Numbers and signs need no translation: "12:30" has no letter and "x2" only one, so both are
    // passed over.
    return std::ranges::count_if(text::DecodeUtf8(words), isLetter) >= 2;
}

bool IsOnDebugPanel(const Component& label) {
    const Ref<UIScreen> screen = label.FindInParents<UIScreen>();
    // Compared by name, so renaming that type would bring its labels into the lists.
    return screen && screen->GetType().name == "UIDebug";
}

} // namespace

void FindLocalizationText::TextData::Describe(Type<TextData>& type) {
    type.Field("textLabel", &TextData::textLabel);
    type.Field("text", &TextData::text);
}

SKERRY_REGISTER(FindLocalizationText);

void FindLocalizationText::Describe(Type<FindLocalizationText>& type) {
    // `LocalizationModule` has -5. It signs up only if `Instance` is already set, so this
    // component has to be created before it.
    type.Priority(-10);
    type.Field("_exceptions", &FindLocalizationText::_exceptions);
    type.Field("_uiTexts", &FindLocalizationText::_uiTexts);
    type.Field("_worldTexts", &FindLocalizationText::_worldTexts);
    type.Operation("ChangeLanguage", &FindLocalizationText::ChangeLanguage);
    type.Operation("Find", &FindLocalizationText::Find);
    type.Operation("Clear", &FindLocalizationText::Clear);
}

void FindLocalizationText::ChangeLanguage(int language) {
    // Must come first, as the modules read their text in whatever language is current.
    ZorvanKit::changeLanguage(static_cast<ZorvanKitLanguage>(language));

    RemoveEmpty(_localizationModules);
    // Applying calls back into `AddModule`, which may grow the list, so the loop runs over a copy.
    for (const Ref<LocalizationModule>& module : std::vector(_localizationModules)) {
        module->ApplyLocalization();
    }
}

void FindLocalizationText::AddModule(Ref<LocalizationModule> module) {
    if (std::ranges::count(_localizationModules, module) == 0) {
        _localizationModules.push_back(module);
    }
}

void FindLocalizationText::Find() {
    // The stage's root holds both the screens and the world.
    Ref<Node> root = GetNode();
    while (root->Parent()) {
        root = root->Parent();
    }

    for (const Ref<TextLabel>& label :
         root->FindAllInChildren<TextLabel>(Search::IncludeInactive)) {
        // The lists are consulted as they fill: two labels saying "Play" give one entry, and a
        // second `Find` does not repeat it.
        if (NeedsKey(*label)) {
            (label->FindInParents<UIManager>() ? _uiTexts : _worldTexts)
                .push_back({label, label->Text()});
        }
    }
}

bool FindLocalizationText::NeedsKey(const TextLabel& label) const {
    const std::string& words = label.Text();
    const bool isListed = std::ranges::count(_uiTexts, words, &TextData::text) > 0 ||
                          std::ranges::count(_worldTexts, words, &TextData::text) > 0;
    const bool isExcepted = std::ranges::any_of(_exceptions, [&](const std::string& exception) {
        // A part is enough: the exception "Lv" also covers "Lv 12".
        return text::Contains(words, exception);
    });

    return HasTwoLetters(words) && !isListed && !isExcepted && !IsOnDebugPanel(label) &&
           !label.Find<LocalizationModule>();
}

void FindLocalizationText::Clear() {
    _uiTexts.clear();
    _worldTexts.clear();
}

} // namespace Nerith::Core
