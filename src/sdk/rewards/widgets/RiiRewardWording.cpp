#include "engine/base/Text.h"
#include "sdk/core/ZKManager.h"
#include "sdk/rewards/widgets/RiiCustomizationUtils.h"

namespace sdk::RiiCustomizationUtils {
namespace {

constexpr int secondsInMinute = 60;
constexpr int secondsInHour = 3600;

/// Replaces each "{$code}" by its translation, or by the bare code.
std::string LocalizeInline(std::string_view words) {
    constexpr std::string_view opening = "{$";

    std::string result;
    while (true) {
        const std::size_t start = words.find(opening);
        const std::size_t end = words.find('}', start);
        if (end == std::string_view::npos) {
            return result.append(words);
        }

        const std::string code(words.substr(start + opening.size(), end - start - opening.size()));
        result += words.substr(0, code.empty() ? end + 1 : start);
        result += GetLocalizedStringOrDefault(code, code);
        words.remove_prefix(end + 1);
    }
}

std::string PatternFor(ZKRiiRewardType rewardType, const RCRiiTextConfigDTO& config) {
    const auto entry = std::ranges::find_if(config.patterns, [rewardType](const auto& candidate) {
        return candidate && candidate->type == rewardType;
    });

    std::string pattern;
    if (entry != config.patterns.end()) {
        pattern = GetLocalizedStringOrDefault((*entry)->localization_code, (*entry)->text_pattern);
    }
    return pattern.empty()
               ? GetLocalizedStringOrDefault(config.localization_code, config.text_pattern)
               : pattern;
}

} // namespace

std::string GetLocalizedStringOrDefault(const std::string& code, const std::string& defaultText) {
    if (code.empty()) {
        return defaultText;
    }
    const std::string found = ZKManager::Instance().GetLocalizedString(code);
    return found.empty() || found == code ? defaultText : found;
}

std::string FormatRewardText(const RCRiiRewardItemDTO& reward,
                             const std::optional<RCRiiTextConfigDTO>& textConfig,
                             const RCRiiTextConfigDTO& defaultTextConfig) {
    const std::string own = textConfig ? PatternFor(reward.RewardType(), *textConfig) : "";
    return FormatRewardText(reward,
                            own.empty() ? PatternFor(reward.RewardType(), defaultTextConfig) : own);
}

std::string FormatRewardText(const RCRiiRewardItemDTO& reward, const std::string& textPattern) {
    const std::string& code = reward.localization_code;
    const std::string amount = std::to_string(reward.amount);
    const std::string localized =
        code.empty() ? "" : LocalizeInline(ZKManager::Instance().GetLocalizedString(code));
    if (textPattern.empty()) {
        return localized.empty() ? amount : localized;
    }

    const auto durationIn = [&](int unit) {
        return reward.duration > 0 ? std::to_string(reward.duration / unit) : "";
    };
    std::string words = LocalizeInline(textPattern);
    words = text::Replace(words, "{amount}", amount);
    words = text::Replace(words, "{localization}", localized);
    words = text::Replace(words, "{duration}", durationIn(1));
    words = text::Replace(words, "{duration_s}", durationIn(1));
    words = text::Replace(words, "{duration_m}", durationIn(secondsInMinute));
    words = text::Replace(words, "{duration_h}", durationIn(secondsInHour));
    return LocalizeInline(words);
}

} // namespace sdk::RiiCustomizationUtils
