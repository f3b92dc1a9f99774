#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Draws a border round the image or the label on its node. A label's own outline gives way to it.
class GraphicOutline final : public Component {
public:
    static void Describe(Type<GraphicOutline>& type);

    Color color = Color::black;

    /// How far it reaches sideways and up and down, in canvas units. Signs do not matter.
    Vector2 distance{1, -1};
};

} // namespace engine
