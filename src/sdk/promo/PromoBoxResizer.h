#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// For authors: says whether the promotion box is as large as adverts demand.
class PromoBoxResizer final : public Component {
public:
    static void Describe(Type<PromoBoxResizer>& type);

    /// The box's side is at least this much of a screen of the baseline width.
    static constexpr float MinLogicalSize = 140;
    static constexpr float BaselineWidth = 320;
    static constexpr Vector2 fallbackResolution{1440, 2960};

    /// Writes the verdict into `status`.
    void Recalculate();

    bool autoResizeOnAdd = true;
    bool increase = true;
    bool overrideReferenceResolution = false;
    Vector2 overrideRes = fallbackResolution;
    Vector2 refRes;
    std::string refSource;
    float minPx = 0;
    std::string status;
    bool wasResized = false;

private:
    /// With a word on where it came from.
    std::pair<Vector2, std::string> GetReferenceResolution() const;
};

} // namespace sdk
