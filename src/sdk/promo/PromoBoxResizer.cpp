/*
 * Measures the box on its own node against a minimum that scales with the width of a reference
 * resolution, and writes the result as one line of text. The resolution comes from an override, a
 * canvas or a fixed fallback, in that order. The box itself is only read.
 */
#include "sdk/promo/PromoBoxResizer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace sdk {
namespace {

/// A box that falls short by less than this passes.
constexpr float sizeTolerance = 0.25f;

} // namespace

SKERRY_REGISTER(PromoBoxResizer);

void PromoBoxResizer::Describe(Type<PromoBoxResizer>& type) {
    type.Field("autoResizeOnAdd", &PromoBoxResizer::autoResizeOnAdd);
    type.Field("increase", &PromoBoxResizer::increase);
    type.Field("overrideReferenceResolution", &PromoBoxResizer::overrideReferenceResolution);
    type.Field("overrideRes", &PromoBoxResizer::overrideRes);
    type.Field("refRes", &PromoBoxResizer::refRes);
    type.Field("refSource", &PromoBoxResizer::refSource);
    type.Field("minPx", &PromoBoxResizer::minPx);
    type.Field("status", &PromoBoxResizer::status);
    type.Field("wasResized", &PromoBoxResizer::wasResized);
    type.Operation("Recalculate", &PromoBoxResizer::Recalculate);
}

void PromoBoxResizer::Recalculate() {
    const Ref<RectTransform> rect = Find<RectTransform>();
    if (!rect) {
        status = "RectTransform not found";
        return;
    }

    std::tie(refRes, refSource) = GetReferenceResolution();
    // The fallback width of 1440 gives 1440 * 140 / 320 = 630 px.
    minPx = refRes.x * MinLogicalSize / BaselineWidth;
    const int need = CeilToInt(minPx - sizeTolerance);
    // The tolerance is added before rounding down: with 630 needed, a side of 629.8 becomes 630
    // and passes, while 629.7 becomes 629 and fails.
    const Vector2Int size(glm::floor(rect->Size() + sizeTolerance));

    status =
        fmt::format("Ref {0}×{1} ({2}) | need ≥ {3} px | ", refRes.x, refRes.y, refSource, need);
    status += fmt::format("current {0}×{1} px | ", size.x, size.y);
    status += size.x < need || size.y < need ? "TOO SMALL" : "OK";
}

std::pair<Vector2, std::string> PromoBoxResizer::GetReferenceResolution() const {
    if (overrideReferenceResolution) {
        return {overrideRes, "override"};
    }
    // The mode of the root canvas decides, not that of the nearest one. A box under a world
    // canvas, or under none, gets the fallback.
    if (const Ref<Canvas> canvas = FindInParents<Canvas>();
        canvas && canvas->Root()->Mode() != CanvasMode::World) {
        return {Canvas::referenceSize, "canvas"};
    }
    return {fallbackResolution, "fallback (1440×2960)"};
}

} // namespace sdk
