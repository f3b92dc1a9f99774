#pragma once

#include "engine/graphics/MeshSprite.h"
#include "engine/models/Blueprint.h"

namespace engine {

/// A sprite that is a picture of a whole model: `{type: ModelSprite, model: buildings/house}`.
class ModelSprite final : public MeshSprite {
public:
    static void Describe(Type<ModelSprite>& type);

    SpriteRegion Region(float scale) override;
    void Check() override { _blueprint->Bake(_colors); }

private:
    Ref<Blueprint> _blueprint;
    Table<Color> _colors;
};

} // namespace engine
