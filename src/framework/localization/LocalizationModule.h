#pragma once

#include "framework/Prelude.h"

#include <string>

namespace Nerith::Core {

struct LocalizationUtilities {
    /// The key's text in the current language, or `currentString` when it has none.
    static std::string GetValue(const std::string& key, const std::string& currentString = {});
};

/// Gives the label on its node the text of a key: `LocalizationModule: settings_title`.
class LocalizationModule final : public Component {
public:
    static void Describe(Type<LocalizationModule>& type);

    /// A key that has no text leaves the label as it is.
    void ApplyLocalization();

    /// Takes effect at the next apply.
    void SetKey(std::string newKey) { _key = std::move(newKey); }

private:
    void OnCreate() override { ApplyLocalization(); }

    std::string _key;
};

} // namespace Nerith::Core
