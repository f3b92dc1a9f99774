#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// What its node asks of the layout group above it. A negative length asks for nothing.
class LayoutElement final : public LayoutPart {
public:
    static void Describe(Type<LayoutElement>& type);

    bool IgnoresLayout() const { return _ignoreLayout; }
    Vector2 MinSize() const { return _min; }
    Vector2 PreferredSize() const { return _preferred; }

    /// Its share of the spare room.
    Vector2 Flexibility() const { return _flexible; }

    void SetIgnoreLayout(bool ignore);
    void SetMinSize(Vector2 size);
    void SetPreferredWidth(float width);
    void SetPreferredHeight(float height);
    void SetFlexibility(Vector2 flexibility);

private:
    Vector2 _preferred{-1, -1};
    Vector2 _min{-1, -1};
    Vector2 _flexible;
    bool _ignoreLayout = false;
};

} // namespace engine
