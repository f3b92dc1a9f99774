#pragma once

#include "sdk/rewards/widgets/CustomizableComponent.h"

namespace sdk {

/// Shows how long an offer has left. Until a block is applied to it, it shows the bare seconds.
class CustomizableTimer final : public CustomizableComponent {
public:
    static void Describe(Type<CustomizableTimer>& type);

    /// Without a duration the line stays as it is.
    void SetRemainingTime(float remaining, float duration = 0);

    void ApplyInternal(const RCRiiBlockConfigDTO& block) override;
    RCRiiTimerConfigDTO ExportConfig() const;

private:
    /// An invalid pattern gives way to the prefix and the seconds. It is reported once, however
    /// often a block brings it again.
    void DropInvalidPattern();

    /// Not yet cut to fit: the pattern is filled in only until it is past `longest` bytes.
    std::string TextFor(const std::string& seconds, std::size_t longest) const;

    Ref<TextLabel> targetText;
    Ref<UiImage> targetBackground;
    Ref<UiImage> targetLine;
    Ref<UiImage> targetBorder;
    std::string localizationCode;
    std::string textPattern = "{0} {1}";

    std::string _localizationCode;
    std::string _textPattern;
    std::string _reportedPattern; ///< The last invalid one.
};

} // namespace sdk
