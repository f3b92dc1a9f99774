/*
 * Loads the texts for one language and looks them up by key. Load settles all fallbacks in
 * advance, leaving a single text for each key, so a lookup only needs to find it and fill in the
 * values. Changing the language therefore means loading everything again.
 */
#include "sdk/core/ZKLocalizationService.h"

#include "engine/base/Text.h"
#include "engine/scene/Content.h"
#include "sdk/core/ZorvanKitDebug.h"

namespace sdk {
namespace {

constexpr std::string_view defaultLanguage = "en";

// An empty text counts as missing. For "de" with {en: "", fr: "Oui"}, both codes fail and the
// second loop gives "Oui".
std::string BestTranslation(const Value& translations, std::string_view language) {
    for (const std::string_view code : {language, defaultLanguage}) {
        if (std::string text = translations[code].ToText().value_or(""); !text.empty()) {
            return text;
        }
    }
    for (const Value::Member& translation : translations.Members()) {
        if (std::string text = translation.value.ToText().value_or(""); !text.empty()) {
            return text;
        }
    }
    return {};
}

} // namespace

void ZKLocalizationService::Load(std::string_view code) {
    // "pt_BR" becomes "pt"; a code with no separator is kept whole, as substr accepts npos as its
    // length.
    _language = code.substr(0, code.find_first_of("_-."));
    if (_language.empty()) {
        _language = defaultLanguage;
    }

    _texts.clear();
    for (const std::string& file : Content::List("texts")) {
        for (const auto& [key, translations] : Content::ReadYaml(file).Members()) {
            // When two files have the same key, the one listed later wins.
            _texts[key] = BestTranslation(translations, _language);
        }
    }
}

std::string ZKLocalizationService::GetLocalizedMessage(const std::string& key,
                                                       std::span<const std::string> values) {
    if (_language.empty()) {
        Load(defaultLanguage);
    }

    const auto found = _texts.find(key);
    if (found == _texts.end() || found->second.empty()) {
        // insert tells whether the key is new. Load does not clear this set, so a key is not
        // warned of again after a change of language.
        if (_reportedKeys.insert(key).second) {
            ZorvanKitDebug::LogWarning("[ZKLocalizationService] GetLocalizedMessage Key '" + key +
                                       "' not found in any localization. Returning original code.");
        }
        return key;
    }

    std::string message = found->second;
    for (std::size_t index = 0; index < values.size(); ++index) {
        // The doubled braces are literal ones, so index 0 looks for "{1}".
        message = text::Replace(message, fmt::format("{{{}}}", index + 1), values[index]);
    }
    return message;
}

} // namespace sdk
