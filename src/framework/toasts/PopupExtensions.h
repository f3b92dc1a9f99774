#pragma once

#include "framework/toasts/Popup.h"

namespace Nerith::Core {

/// Sets up a toast that has just been handed out, by chained calls. They all do nothing when there
/// is no toast, or it has no such part.
class PopupExtensions {
public:
    explicit PopupExtensions(Ref<Popup> toast) : popup(toast) {}

    /// Over a point of the world: on the screen, or standing there below `parent`, where
    /// its scale is in that node's units.
    PopupExtensions SetPositionData(PopupSpace space, Vector3 worldPosition,
                                    Ref<Node> parent = {}) const;

    /// Comes after the position.
    PopupExtensions SetAnimation(PopupAnimation animation) const;
    PopupExtensions SetSprite(Ref<Sprite> sprite) const;
    PopupExtensions SetText(const std::string& text, int fontSize) const;

    /// Adds to the running count, which `resetValue` first sets to 0.
    PopupExtensions SetCountValue(float value, bool resetValue) const;

    Ref<Popup> popup;

private:
    void StandInWorld(Vector3 position, Ref<Node> parent) const;
};

} // namespace Nerith::Core
