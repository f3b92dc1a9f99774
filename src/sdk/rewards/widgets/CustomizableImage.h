#pragma once

#include "sdk/rewards/widgets/CustomizableComponent.h"

namespace sdk {

/// A picture that the remote document may replace. One that fails to load clears it.
class CustomizableImage final : public CustomizableComponent {
public:
    static void Describe(Type<CustomizableImage>& type);

    void ApplyInternal(const RCRiiBlockConfigDTO& block) override;

private:
    Ref<UiImage> targetImage;
};

} // namespace sdk
