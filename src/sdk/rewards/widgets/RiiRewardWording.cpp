#include "engine/base/Text.h"
#include "sdk/core/ZKManager.h"
#include "sdk/rewards/widgets/RiiCustomizationUtils.h"

namespace sdk::RiiCustomizationUtils {
namespace {

constexpr int secondsInMinute = 60;
constexpr int secondsInHour = 3600;

/// The second and later bytes of a character written in UTF-8.
bool IsContinuationByte(char byte) {
    constexpr unsigned continuationMask = 0xC0;
    constexpr unsigned continuationBits = 0x80;
    return (static_cast<unsigned char>(byte) & continuationMask) == continuationBits;
}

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

/// Not cut to fit as a whole.
std::string FillInReward(const RCRiiRewardItemDTO& reward, const std::string& textPattern) {
    const std::string& code = reward.localization_code;
    const std::string amount = std::to_string(reward.amount);
    const std::string localized =
        code.empty() ? ""
                     : Bounded(LocalizeInline(ZKManager::Instance().GetLocalizedString(code)),
                               "A reward's own text");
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

} // namespace

std::string Fitted(std::string text) {
    if (text.size() > longestShownText) {
        std::size_t end = longestShownText;
        while (end > 0 && IsContinuationByte(text[end])) {
            --end;
        }
        text.resize(end);
    }
    return text;
}

std::string Bounded(std::string text, std::string_view what) {
    const std::size_t length = text.size();
    text = Fitted(std::move(text));
    if (text.size() < length) {
        Log::Warning("[Rii] {} of {} bytes was cut to its first {}", what, length, text.size());
    }
    return text;
}

std::string BoundedPattern(std::string pattern, std::string_view what) {
    const std::size_t length = pattern.size();
    pattern = Bounded(std::move(pattern), what);
    const std::size_t lastOpening = pattern.rfind('{');
    const std::size_t lastClosing = pattern.rfind('}');
    if (pattern.size() < length && lastOpening != std::string::npos &&
        (lastClosing == std::string::npos || lastClosing < lastOpening)) {
        pattern.resize(lastOpening);
    }
    return pattern;
}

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
    return Bounded(
        FillInReward(reward, BoundedPattern(textPattern, "A reward text's text_pattern")),
        "A reward text");
}

} // namespace sdk::RiiCustomizationUtils
