/*
 * Checks the popup box on its own node for size and shape and writes both verdicts into one line
 * of text. It can also work out a size that would pass, but does not apply it.
 */
#include "sdk/rewards/RiiBoxResizer.h"

#include "engine/base/Text.h"
#include "engine/ui/RectTransform.h"

namespace sdk {
namespace {

constexpr float aspectTolerance = 0.01f;

} // namespace

SKERRY_REGISTER(RiiBoxResizer);

void RiiBoxResizer::Describe(Type<RiiBoxResizer>& type) {
    type.Field("autoResizeOnAdd", &RiiBoxResizer::autoResizeOnAdd);
    type.Field("keepAspectRatio", &RiiBoxResizer::keepAspectRatio);
    type.Field("minSize", &RiiBoxResizer::minSize);
    type.Field("currentAspect", &RiiBoxResizer::currentAspect);
    type.Field("status", &RiiBoxResizer::status);
    type.Field("wasResized", &RiiBoxResizer::wasResized);
    type.Operation("Recalculate", &RiiBoxResizer::Recalculate);
}

void RiiBoxResizer::Recalculate() {
    const Ref<RectTransform> rect = Find<RectTransform>();
    if (!rect) {
        status = "RectTransform not found";
        return;
    }

    const Vector2 size = rect->Size();
    // A box without height gets an aspect of 0, which avoids the division and fails the shape
    // check while the ratio is to be kept.
    currentAspect = size.y != 0 ? size.x / size.y : 0;
    const bool hasShape =
        !keepAspectRatio || std::abs(currentAspect - AspectRatio) <= aspectTolerance;
    const bool isLargeEnough = size.x >= MinWidth && size.y >= MinHeight;

    status = fmt::format("Required ≥ {0}×{1} px | ", MinWidth, MinHeight);
    // The text is rounded but the check is not: a width of 269.8 reads as 270 and is still too
    // small.
    status += fmt::format("Current {0}×{1} px | ", std::lrint(size.x), std::lrint(size.y));
    status += fmt::format("Aspect {0} ({1}) | ", text::Fixed(currentAspect, 3),
                          hasShape ? "OK" : "WRONG");
    status += isLargeEnough ? "SIZE OK" : "TOO SMALL";
}

Vector2 RiiBoxResizer::GetTargetSize(Vector2 current) const {
    const Vector2 least{MinWidth, MinHeight};
    if (!keepAspectRatio) {
        return glm::max(current, least);
    }
    // One factor scales both sides, so the shape holds up to rounding. For 540×445 the ratios are
    // 2 and 1, so the result is 540×890; a box of 100×100 gets the factor 1 and becomes 270×445.
    return glm::ceil(least * std::max({current.x / MinWidth, current.y / MinHeight, 1.0f}));
}

} // namespace sdk
