/*
 * Looks up a key's text and puts it on the label of the same node. `ApplyLocalization` runs at
 * creation and again for each change of language, once the module has signed up with
 * `FindLocalizationText`.
 */
#include "framework/localization/LocalizationModule.h"

#include "engine/ui/TextLabel.h"
#include "framework/localization/FindLocalizationText.h"
#include "sdk/core/ZorvanKit.h"

namespace Nerith::Core {

std::string LocalizationUtilities::GetValue(const std::string& key,
                                            const std::string& currentString) {
    // Only a warning: the lookup still goes ahead.
    if (key.empty()) {
        Log::Warning("_key = empty");
    }

    std::string found;
    try {
        found = ZorvanKit::getLocalizedString(key);
    } catch (const std::exception&) {
        Log::Warning("Cant get value");
    }
    // Getting the key itself back counts as having no text.
    return found.empty() || found == key ? currentString : found;
}

SKERRY_REGISTER(LocalizationModule);

void LocalizationModule::Describe(Type<LocalizationModule>& type) {
    type.Priority(-5);
    type.Field("_key", &LocalizationModule::_key);
    type.Operation("ApplyLocalization", &LocalizationModule::ApplyLocalization);
}

void LocalizationModule::ApplyLocalization() {
    if (_key.empty()) {
        Log::Warning("_key = empty");
        return;
    }

    const std::string value = LocalizationUtilities::GetValue(_key);
    if (value.empty()) {
        Log::Warning("localizationText = empty");
        return;
    }

    // Reached only once a text was found, so a module without one is not called when the language
    // changes until a later apply succeeds.
    if (FindLocalizationText::Instance) {
        FindLocalizationText::Instance->AddModule(this);
    }
    TextLabel& label = *Find<TextLabel>();
    Log::Info("start = {}", label.Text());
    label.SetText(value);
    Log::Info("end = {}", label.Text());
}

} // namespace Nerith::Core
