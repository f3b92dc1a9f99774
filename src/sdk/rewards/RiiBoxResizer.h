#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// For authors: says whether the reward popup's box is as large, and of the shape, that it must be.
class RiiBoxResizer final : public Component {
public:
    static void Describe(Type<RiiBoxResizer>& type);

    static constexpr std::string_view TAG = "[RiiBoxResizer]";
    static constexpr float MinWidth = 270;
    static constexpr float MinHeight = 445;
    static constexpr float AspectRatio = MinWidth / MinHeight;

    /// Writes the verdict into `status`.
    void Recalculate();

    /// The least size that passes, and is no smaller than `current`.
    Vector2 GetTargetSize(Vector2 current) const;

    bool autoResizeOnAdd = true;
    bool keepAspectRatio = true;
    Vector2 minSize{MinWidth, MinHeight};
    float currentAspect = 0;
    std::string status;
    bool wasResized = false;
};

} // namespace sdk
