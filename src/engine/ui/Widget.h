#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// A component that occupies its node's rectangle. A node that was given no rectangle gets one
/// that fills its parent's.
class Widget : public Component {
public:
    Ref<RectTransform> GetRect() const {
        if (!_rect) {
            _rect = RectTransform::Of(*GetNode());
        }
        return _rect;
    }

protected:
    void OnCreate() override { GetRect(); }

private:
    mutable Ref<RectTransform> _rect;
};

} // namespace engine
