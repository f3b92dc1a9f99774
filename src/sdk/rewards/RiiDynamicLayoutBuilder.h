#pragma once

#include "sdk/rewards/config/RiiUiConfig.h"
#include "sdk/rewards/widgets/CustomizableAdButton.h"

namespace sdk {

/// Applies one view's part of the remote document to its template. Rows are the children of the
/// content root and blocks those of a row; both go by "Name[index]", with the index they have now.
class RiiDynamicLayoutBuilder final : public Component {
public:
    static void Describe(Type<RiiDynamicLayoutBuilder>& type);

    Ref<RectTransform> ContentRoot() const { return contentRoot; }

    /// Replaces the one before.
    void SetClickAreaCallback(Callback<> callback) const;

    void Build(const RCRiiUiCustomizationDTO& customization, const RCRiiRewardItemDTO& reward,
               const AdButtonCallback& buttonCallback) const;
    void Build(const RCRiiUiCustomizationDTO& customization, ZKRiiRewardType rewardType,
               const AdButtonCallback& buttonCallback) const;

    /// Gives every widget the reward and the callback, and changes nothing else.
    void BindDefaults(const RCRiiRewardItemDTO& reward,
                      const AdButtonCallback& buttonCallback) const;
    void BindDefaults(ZKRiiRewardType rewardType, const AdButtonCallback& buttonCallback) const;

    /// Builds a customisation that has rows, and only binds for any other.
    void BuildOrBind(const RCRiiUiCustomizationDTO& customization, const RCRiiRewardItemDTO& reward,
                     const AdButtonCallback& buttonCallback = {}) const;

private:
    void ApplyContainer(const RCRiiUiCustomizationDTO& customization) const;

    Ref<Button> clickArea;
    Ref<RectTransform> contentRoot;
    Ref<UiImage> contentBackground;
};

} // namespace sdk
