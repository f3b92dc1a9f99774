/*
 * Looks up a language's code in a table indexed by the enumeration's value.
 */
#include "sdk/core/ZorvanKitLanguage.h"

#include <array>

namespace sdk {

std::string_view LanguageCode(ZorvanKitLanguage language) {
    // In the order of the enumeration.
    static constexpr std::array codes{"af", "ar", "eu", "be", "bg", "ca",      "zh", "cs", "da",
                                      "nl", "en", "et", "fo", "fi", "fr",      "de", "el", "he",
                                      "hu", "is", "id", "it", "ja", "ko",      "lv", "lt", "no",
                                      "pl", "pt", "ro", "ru", "sr", "sk",      "sl", "es", "sv",
                                      "th", "tr", "uk", "vi", "zh", "zh-Hant", "",   "hi"};
    // Catches a missing or surplus entry, but not two swapped ones.
    static_assert(codes.size() == static_cast<std::size_t>(ZorvanKitLanguage::Hindi) + 1);

    // A negative value becomes a huge index here, so the single comparison below turns away both
    // ends.
    const auto index = static_cast<std::size_t>(language);
    return index < codes.size() ? codes[index] : "";
}

} // namespace sdk
