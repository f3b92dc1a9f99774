#pragma once

#include "engine/base/Table.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// Values for a shader, by name. A material has a set, and a renderer can lay another over it (a
/// property block). docs/graphics.md lists the names that each shader reads.
struct MaterialProperties {
    Table<float> floats;
    Table<Color> colors;
    Table<Vector4> vectors;
    Table<Ref<Texture>> textures;

    bool IsEmpty() const {
        return floats.empty() && colors.empty() && vectors.empty() && textures.empty();
    }
};

} // namespace engine
