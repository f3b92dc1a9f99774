/*
 * Shows a countdown as text and as the fill of a line, and styles its four parts from a block.
 * ApplyInternal settles the localization code and the pattern once, and SetRemainingTime then
 * reuses them on each call. Both go through TextFor, so the text measured when a block is applied
 * is built the same way as the text shown later.
 */
#include "sdk/rewards/widgets/CustomizableTimer.h"

#include "engine/base/Text.h"
#include "sdk/core/ZKManager.h"
#include "sdk/core/ZorvanKitDebug.h"

namespace sdk {

using namespace RiiCustomizationUtils;

namespace {

using TimerElement = std::optional<RCRiiButtonElementConfigDTO>;

/// What a pattern is tried with when it is applied: an offer counts down from no longer.
constexpr int largestSeconds = 99'999;

// The element comes after the separate colour, so its font_color wins when both are set. Its words
// are not used, because SetRemainingTime writes the label's text.
void ApplyTimerLabel(Ref<TextLabel> label, const RiiColor& color, const TimerElement& element) {
    if (!label) {
        return;
    }

    ApplyIfSet(label->color, color);
    if (element) {
        ApplyEnabled(*label->GetNode(), element->is_enabled);
        ApplyTransform(*label->GetNode(), element->transform);
        ApplyTextStyle(label, label->Find<GraphicOutline>(), element->text);
    }
}

void ApplyTimerImage(Ref<UiImage> image, const RiiColor& color, const TimerElement& element) {
    if (!image) {
        return;
    }

    ApplyIfSet(image->color, color);
    if (!element) {
        return;
    }

    ApplyEnabled(*image->GetNode(), element->is_enabled);
    ApplyTransform(*image->GetNode(), element->transform);
    if (element->background) {
        // Runs after the separate colour was applied, so a background colour in the element
        // overrides it.
        ApplyIfSet(image->color, element->background->color);
        ApplyImage(image, element->background->image);
    }
    ApplyImage(image, element->image);
}

// A missing part yields an unset colour, which ApplyIfSet passes over if the record is applied
// again.
RiiColor ColorOf(Ref<Graphic> part) {
    return part ? part->color : RiiColor();
}

TimerElement ExportTimerLabel(Ref<TextLabel> label) {
    TimerElement element = ExportElement(label);
    if (element) {
        // Replaces the element's text with one exported without words, since those belong to the
        // countdown.
        element->text = ExportText(label, {}, false);
        element->background.reset();
    }
    return element;
}

TimerElement ExportTimerImage(Ref<UiImage> image) {
    TimerElement element = ExportElement(image);
    if (element) {
        // Replaces the whole background record with one that holds just the image's tint.
        element->background = RCRiiBackgroundConfigDTO{.color = image->color};
    }
    return element;
}

} // namespace

SKERRY_REGISTER(CustomizableTimer);

void CustomizableTimer::Describe(Type<CustomizableTimer>& type) {
    type.Field("targetText", &CustomizableTimer::targetText);
    type.Field("targetBackground", &CustomizableTimer::targetBackground);
    type.Field("targetLine", &CustomizableTimer::targetLine);
    type.Field("targetBorder", &CustomizableTimer::targetBorder);
    type.Field("localizationCode", &CustomizableTimer::localizationCode);
    type.Field("textPattern", &CustomizableTimer::textPattern);
}

void CustomizableTimer::ApplyInternal(const RCRiiBlockConfigDTO& block) {
    if (!block.timer) {
        return;
    }

    const RCRiiTimerConfigDTO& timer = *block.timer;
    // An empty field falls back to the component's own value, not to what the previous block set.
    _localizationCode =
        Bounded(timer.localization_code.empty() ? localizationCode : timer.localization_code,
                "A timer's localization_code");
    _textPattern = BoundedFormat(timer.text_pattern.empty() ? textPattern : timer.text_pattern,
                                 "A timer's text_pattern");
    // Has to follow the cut above, so that the pattern checked is the one that will be used, and
    // precede the trial below, which fills it in.
    DropInvalidPattern();
    // The result is dropped; the call is there for its warning. With npos the text is built in
    // full, so its true length is measured: "Ends in" with "{0} {1}" gives "Ends in 99999", 13
    // bytes against a bound of 1024.
    Bounded(TextFor(std::to_string(largestSeconds), std::string::npos), "A timer's text");

    ApplyTimerLabel(targetText, timer.text_color, timer.textElement);
    ApplyTimerImage(targetBackground, timer.background_color, timer.backgroundElement);
    ApplyTimerImage(targetLine, timer.line_color, timer.lineElement);
    ApplyTimerImage(targetBorder, timer.border_color, timer.borderElement);
}

void CustomizableTimer::SetRemainingTime(float remaining, float duration) {
    if (targetText) {
        // Rounds up, so 0.2 seconds left still reads 1 and 0 appears only when the time is up.
        // Fitted cuts without a warning, which would otherwise repeat on every update.
        targetText->SetText(
            Fitted(TextFor(std::to_string(CeilToInt(remaining)), longestShownText)));
    }
    // The check prevents a division by zero. With 15 of 60 seconds left the fill is 0.25, and a
    // remaining time above the duration is held at 1.
    if (targetLine && duration > 0) {
        targetLine->fillAmount = Clamp01(remaining / duration);
    }
}

void CustomizableTimer::DropInvalidPattern() {
    // An empty pattern is valid and means the plain form in TextFor. Otherwise the pattern is
    // tried with empty arguments, and all that counts is whether a result comes back.
    if (_textPattern.empty() || text::FormatPattern(_textPattern, {"", ""}, 0)) {
        return;
    }

    // Remembers one pattern, so the same bad one twice in a row is logged once, while bad patterns
    // A, B, A are logged three times.
    if (_textPattern != _reportedPattern) {
        ZorvanKitDebug::LogError("[CustomizableTimer] Invalid text_pattern '" + _textPattern +
                                 "': a stray brace, or an argument that is not there");
        _reportedPattern = _textPattern;
    }
    _textPattern.clear();
}

std::string CustomizableTimer::TextFor(const std::string& seconds, std::size_t longest) const {
    // Looked up on each call rather than stored, so the text follows whatever the manager returns
    // at that moment.
    const std::string prefix = _localizationCode.empty()
                                   ? ""
                                   : ZKManager::Instance().GetLocalizedString(_localizationCode);

    if (!_textPattern.empty()) {
        if (std::optional<std::string> words =
                text::FormatPattern(_textPattern, {prefix, seconds}, longest)) {
            return std::move(*words);
        }
    }
    // The plain form, for an empty pattern or one that could not be filled in. Without a prefix
    // there is no leading space: "30", as against "Ends in 30".
    return prefix.empty() ? seconds : prefix + " " + seconds;
}

RCRiiTimerConfigDTO CustomizableTimer::ExportConfig() const {
    // The code and pattern written are the component's own, not those taken from a block, whereas
    // the colours are read from the parts as they look now.
    return {.localization_code = localizationCode,
            .text_pattern = textPattern,
            .text_color = ColorOf(targetText),
            .background_color = ColorOf(targetBackground),
            .line_color = ColorOf(targetLine),
            .border_color = ColorOf(targetBorder),
            .textElement = ExportTimerLabel(targetText),
            .backgroundElement = ExportTimerImage(targetBackground),
            .lineElement = ExportTimerImage(targetLine),
            .borderElement = ExportTimerImage(targetBorder)};
}

} // namespace sdk
