/*
 * Puts the tint, aspect setting and picture of a block's image record on one UiImage, each
 * independently, so a record without an image_url can still recolour the present picture.
 */
#include "sdk/rewards/widgets/CustomizableImage.h"

namespace sdk {

using namespace RiiCustomizationUtils;

SKERRY_REGISTER(CustomizableImage);

void CustomizableImage::Describe(Type<CustomizableImage>& type) {
    type.Field("targetImage", &CustomizableImage::targetImage);
}

void CustomizableImage::ApplyInternal(const RCRiiBlockConfigDTO& block) {
    if (targetImage && block.image) {
        ApplyIfSet(targetImage->color, block.image->tint_color);
        ApplyIfSet(targetImage->preserveAspect, block.image->preserve_aspect);
        ApplyImage(targetImage, block.image->image_url, true);
    }
}

} // namespace sdk
