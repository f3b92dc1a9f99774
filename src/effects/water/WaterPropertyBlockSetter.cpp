/*
 * Finds the renderers that count as water, by layer or by material, and puts one set of shader
 * values on all of them. Each search replaces the list of renderers, builds a new block from the
 * fields and applies it to every match, so a changed field shows only after the next
 * FindAndUpdateMaterials. That runs on the first frame if autoInit is set, and else when it is
 * called.
 */
#include "effects/water/WaterPropertyBlockSetter.h"

namespace effects {

SKERRY_REGISTER(WaterPropertyBlockSetter);

void WaterPropertyBlockSetter::Describe(Type<WaterPropertyBlockSetter>& type) {
    using Setter = WaterPropertyBlockSetter;
    type.Field("autoInit", &Setter::autoInit);
    type.Field("findWaterType", &Setter::findWaterType);
    type.Field("waterLayers", &Setter::waterLayers);
    type.Field("waterMaterials", &Setter::waterMaterials);
    type.Field("WaterPlanes", &Setter::WaterPlanes);
    type.Field("waterColor", &Setter::waterColor);
    type.Field("waterTex", &Setter::waterTex);
    type.Field("waterTile", &Setter::waterTile);
    type.Field("textureVisibility", &Setter::textureVisibility);
    type.Field("farColor", &Setter::farColor);
    type.Field("farColorDistance", &Setter::farColorDistance);
    type.Field("distortionTex", &Setter::distortionTex);
    type.Field("distortionTile", &Setter::distortionTile);
    type.Field("waterHeight", &Setter::waterHeight);
    type.Field("waterDeep", &Setter::waterDeep);
    type.Field("waterDepthParam", &Setter::waterDepthParam);
    type.Field("waterMinAlpha", &Setter::waterMinAlpha);
    type.Field("borderColor", &Setter::borderColor);
    type.Field("borderWidth", &Setter::borderWidth);
    type.Field("moveDirection", &Setter::moveDirection);
    type.Operation("FindAndUpdateMaterials", &Setter::FindAndUpdateMaterials);
    type.Operation("EnableWater", &Setter::EnableWater);
    type.Operation("DisableWater", &Setter::DisableWater);
}

void WaterPropertyBlockSetter::OnFirstFrame() {
    if (autoInit) {
        FindAndUpdateMaterials();
    }
}

void WaterPropertyBlockSetter::FindAndUpdateMaterials() {
    // Takes every renderer first and then drops those that are not water. One that matched an
    // earlier search but no longer does is not touched, so it keeps the block it was given.
    waterSurfacesRenderers = Scenes::FindAll<Renderer>();
    std::erase_if(waterSurfacesRenderers,
                  [this](const Ref<Renderer>& renderer) { return !IsWater(*renderer); });

    materialPropertyBlock = MakeBlock();
    for (const Ref<Renderer>& renderer : waterSurfacesRenderers) {
        renderer->SetPropertyBlock(*materialPropertyBlock);
    }
}

bool WaterPropertyBlockSetter::IsWater(const Renderer& renderer) const {
    const std::vector<Ref<Material>>& materials = renderer.SharedMaterials();
    switch (findWaterType) {
    case FindWaterType::FindByLayers:
        return waterLayers.Contains(renderer.GetNode()->Layer());
    case FindWaterType::FindByMaterials:
        // One listed material is enough, even if the renderer has several. With an empty
        // waterMaterials nothing matches.
        return std::ranges::find_first_of(materials, waterMaterials) != materials.end();
    }
    return false;
}

MaterialProperties WaterPropertyBlockSetter::MakeBlock() const {
    MaterialProperties block;
    // The keys are the shader's names and do not all follow the fields: textureVisibility goes to
    // _IntersectionsColor, for one. Renaming a field must leave them alone.
    block.colors["_WaterColor"] = waterColor;
    block.colors["_IntersectionsColor"] = textureVisibility;
    block.colors["_farColor"] = farColor;
    block.colors["_BorderColor"] = borderColor;

    block.floats["_farColorDistance"] = farColorDistance;
    block.floats["_WaterHeight"] = waterHeight;
    block.floats["_WaterDeep"] = waterDeep;
    block.floats["_WaterDepth"] = waterDepthParam;
    block.floats["_WaterMinAlpha"] = waterMinAlpha;
    block.floats["_BorderWidth"] = borderWidth;

    block.vectors["_Tiling"] = Vector4(waterTile, 0, 0);
    block.vectors["_DistTiling"] = Vector4(distortionTile, 0, 0);
    // The direction lies flat on the ground, so its y becomes z: (1, 2) is passed as (1, 0, 2, 0).
    block.vectors["_MoveDirection"] = Vector4(moveDirection.x, 0, moveDirection.y, 0);

    // A texture that is not set gets no entry at all, rather than an empty one.
    if (waterTex) {
        block.textures["_WaterTex"] = waterTex;
    }
    if (distortionTex) {
        block.textures["_DistTex"] = distortionTex;
    }
    return block;
}

// The planes come from their own list and not from the search, so this works before any search has
// run.
void WaterPropertyBlockSetter::SetPlanesActive(bool active) const {
    for (const Ref<Node>& plane : WaterPlanes) {
        plane->SetActive(active);
    }
}

} // namespace effects
