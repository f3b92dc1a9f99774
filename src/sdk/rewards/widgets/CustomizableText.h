#pragma once

#include "sdk/rewards/widgets/CustomizableComponent.h"

namespace sdk {

/// A label with a localisation code of its own, whose words and style may be changed remotely.
class CustomizableText : public CustomizableComponent {
public:
    static void Describe(Type<CustomizableText>& type);

    Ref<TextLabel> TargetText() const { return targetText; }
    const std::string& LocalizationCode() const { return localizationCode; }

    void ApplyInternal(const RCRiiBlockConfigDTO& block) override;
    virtual std::optional<RCRiiTextConfigDTO> ExportConfig() const;

protected:
    void SetText(std::string_view words) const;

private:
    void OnCreate() override;

    Ref<TextLabel> targetText;
    Ref<GraphicOutline> targetOutline;
    std::string localizationCode;
};

} // namespace sdk
