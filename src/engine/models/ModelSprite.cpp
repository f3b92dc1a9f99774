/*
 * Makes its mesh from the merged model when a region is first asked for, then leaves the rest to
 * the base class.
 */
#include "engine/models/ModelSprite.h"

namespace engine {

SKERRY_REGISTER(ModelSprite);

void ModelSprite::Describe(Type<ModelSprite>& type) {
    type.Base<MeshSprite>();
    type.Field("model", &ModelSprite::_blueprint).Required();
    type.Field("colors", &ModelSprite::_colors);
}

SpriteRegion ModelSprite::Region(float scale) {
    if (!mesh) {
        mesh = Mesh::Create(_blueprint->Bake(_colors).Merged(), this);
    }
    return MeshSprite::Region(scale);
}

} // namespace engine
