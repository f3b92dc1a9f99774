#pragma once

#include "engine/ui/TextLabel.h"
#include "framework/localization/LocalizationModule.h"

namespace Nerith::Core {

/// Knows a stage's localised labels, so that they can follow a change of language. For authors, it
/// can also list the labels that have no key yet.
class FindLocalizationText final : public Component {
public:
    struct TextData {
        static void Describe(Type<TextData>& type);

        Ref<TextLabel> textLabel;
        std::string text;
    };

    static void Describe(Type<FindLocalizationText>& type);

    /// Takes the SDK's number for the language.
    void ChangeLanguage(int language);
    void AddModule(Ref<LocalizationModule> module);

    void Find();
    void Clear();

    inline static Ref<FindLocalizationText> Instance;

    std::vector<TextData> _uiTexts;
    std::vector<TextData> _worldTexts;

private:
    void OnCreate() override { Instance = this; }

    bool NeedsKey(const TextLabel& label) const;

    std::vector<Ref<LocalizationModule>> _localizationModules;

    /// Labels that contain any of these need no key.
    std::vector<std::string> _exceptions;
};

} // namespace Nerith::Core
