#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Turns its node round and round in the plane of the canvas, also while the game is paused.
class UiSpinner final : public Component {
public:
    static void Describe(Type<UiSpinner>& type);

    float speed = 0; ///< Degrees a second, anticlockwise.

private:
    void OnFrame() override;
};

} // namespace engine
