#pragma once

#include "sdk/Prelude.h"

#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace sdk {

/// The texts of the game and the SDK, from content/texts/. There each key has a map from language
/// codes to its text.
class ZKLocalizationService {
public:
    /// `code` may name a region too, as in "pt_BR". Keys that the language lacks fall back to
    /// English, and then to any language that has them.
    void Load(std::string_view code);

    /// The key itself when there is no such text, which is warned of once for each key: a text
    /// that is shown anew at every update could otherwise bring the same warning a frame.
    /// "{1}" stands for the first value, and so on.
    std::string GetLocalizedMessage(const std::string& key, std::span<const std::string> values);

    const std::string& Language() const { return _language; }

private:
    std::string _language;
    std::unordered_map<std::string, std::string> _texts;
    std::unordered_set<std::string> _reportedKeys;
};

} // namespace sdk
