/*
 * Turns a reward and a text pattern into the words shown for it. FormatRewardText picks a pattern
 * by reward type, cuts it to length, has FillInReward put in the amount, name and duration, then
 * cuts the result again. Translations come from ZKManager, with a default where one is lacking.
 * Lengths are counted in bytes against longestShownText, and a cut does not split a UTF-8
 * character.
 */
#include "engine/base/Text.h"
#include "sdk/core/ZKManager.h"
#include "sdk/rewards/widgets/RiiCustomizationUtils.h"

namespace sdk::RiiCustomizationUtils {
namespace {

constexpr int secondsInMinute = 60;
constexpr int secondsInHour = 3600;

/// The second and later bytes of a character written in UTF-8.
bool IsContinuationByte(char byte) {
    // The top two bits decide: 0x82 gives 0x80 and is inside a character, while 0xE2 gives 0xC0
    // and starts one.
    constexpr unsigned continuationMask = 0xC0;
    constexpr unsigned continuationBits = 0x80;
    return (static_cast<unsigned char>(byte) & continuationMask) == continuationBits;
}

/// Of `text` cut to fit in `longestShownText` bytes, up to a whole character.
std::size_t FittedLength(std::string_view text) {
    if (text.size() <= longestShownText) {
        return text.size();
    }
    std::size_t end = longestShownText;
    // text[end] is the first byte to be dropped. If it continues a character, that character began
    // earlier and must go whole, so the end moves back to its first byte.
    while (end > 0 && IsContinuationByte(text[end])) {
        --end;
    }
    return end;
}

/// Of a reward text's pattern cut to fit: one that would end inside a placeholder ends before it.
/// Such a pattern has no escaped braces.
std::size_t RewardPatternLength(std::string_view pattern) {
    const std::size_t fitted = FittedLength(pattern);
    const std::string_view kept = pattern.substr(0, fitted);
    // With a limit of 8, "Win {amount}" would keep "Win {amo". The last brace there is an opening
    // one at 4, so only "Win " is kept.
    const std::size_t lastOpening = kept.rfind('{');
    const std::size_t lastClosing = kept.rfind('}');
    const bool endsInPlaceholder =
        lastOpening != std::string_view::npos &&
        (lastClosing == std::string_view::npos || lastClosing < lastOpening);
    return fitted < pattern.size() && endsInPlaceholder ? lastOpening : fitted;
}

/// The first `kept` bytes, with a warning that names `what` when that is not all of it.
std::string CutTo(std::string text, std::size_t kept, std::string_view what) {
    if (kept < text.size()) {
        // Logged before the resize, while size() still tells the full length.
        Log::Warning("[Rii] {} of {} bytes was cut to its first {}", what, text.size(), kept);
        text.resize(kept);
    }
    return text;
}

/// Replaces each "{$code}" by its translation, or by the bare code.
std::string LocalizeInline(std::string_view words) {
    constexpr std::string_view opening = "{$";

    std::string result;
    while (true) {
        const std::size_t start = words.find(opening);
        // With no opening left, `start` is npos and this search fails too, so one test ends the
        // loop for both cases. An opening that is never closed stays in the text as it is.
        const std::size_t end = words.find('}', start);
        if (end == std::string_view::npos) {
            return result.append(words);
        }

        const std::string code(words.substr(start + opening.size(), end - start - opening.size()));
        // An empty code, "{$}", is copied through as plain text. Translations go to `result` and
        // are not scanned again in this pass.
        result += words.substr(0, code.empty() ? end + 1 : start);
        result += GetLocalizedStringOrDefault(code, code);
        words.remove_prefix(end + 1);
    }
}

std::string PatternFor(ZKRiiRewardType rewardType, const RCRiiTextConfigDTO& config) {
    // Takes the first entry for the type and skips empty ones. If that entry yields no words, the
    // config's general pattern is used.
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

    // Each unit holds the whole duration, not a remainder: 7200 gives 7200, 120 and 2. A duration
    // of zero or less leaves the placeholder empty.
    const auto durationIn = [&](int unit) {
        return reward.duration > 0 ? std::to_string(reward.duration / unit) : "";
    };
    // Localized first, so that placeholders inside a translation are filled in below. The last
    // pass resolves any "{$code}" that those translations or values brought in.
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
    text.resize(FittedLength(text));
    return text;
}

std::string Bounded(std::string text, std::string_view what) {
    // Measured in a statement of its own, because the call below moves the text away.
    const std::size_t kept = FittedLength(text);
    return CutTo(std::move(text), kept, what);
}

std::string BoundedPattern(std::string pattern, std::string_view what) {
    const std::size_t kept = RewardPatternLength(pattern);
    return CutTo(std::move(pattern), kept, what);
}

std::string BoundedFormat(std::string pattern, std::string_view what) {
    const std::size_t kept = text::PatternCut(pattern, longestShownText);
    return CutTo(std::move(pattern), kept, what);
}

std::string GetLocalizedStringOrDefault(const std::string& code, const std::string& defaultText) {
    if (code.empty()) {
        return defaultText;
    }
    const std::string found = ZKManager::Instance().GetLocalizedString(code);
    // A lookup that returns the code itself counts as having no translation.
    return found.empty() || found == code ? defaultText : found;
}

std::string FormatRewardText(const RCRiiRewardItemDTO& reward,
                             const std::optional<RCRiiTextConfigDTO>& textConfig,
                             const RCRiiTextConfigDTO& defaultTextConfig) {
    // The reward's own config comes first as a whole: even its general pattern wins over a type's
    // pattern in the default config.
    const std::string own = textConfig ? PatternFor(reward.RewardType(), *textConfig) : "";
    return FormatRewardText(reward,
                            own.empty() ? PatternFor(reward.RewardType(), defaultTextConfig) : own);
}

std::string FormatRewardText(const RCRiiRewardItemDTO& reward, const std::string& textPattern) {
    // Cut twice: the pattern before filling, so that no placeholder is halved, and the result
    // after, since the values can make it longer.
    return Bounded(
        FillInReward(reward, BoundedPattern(textPattern, "A reward text's text_pattern")),
        "A reward text");
}

} // namespace sdk::RiiCustomizationUtils
