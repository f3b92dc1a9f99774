#pragma once

#include "effects/Prelude.h"
#include "engine/graphics/Renderer.h"
#include "framework/registry/DiNodeExternal.h"

#include <optional>

namespace effects {

/// Gives all of a stage's water one look, over whatever its materials say. docs/graphics.md tells
/// what each value does.
class WaterPropertyBlockSetter final : public Component, public IStageService {
public:
    enum class FindWaterType { FindByLayers, FindByMaterials };

    static void Describe(Type<WaterPropertyBlockSetter>& type);

    /// Searches the whole scene, so it is not for every frame.
    void FindAndUpdateMaterials();

    void EnableWater() { SetPlanesActive(true); }
    void DisableWater() { SetPlanesActive(false); }

    /// The block that was last applied.
    const std::optional<MaterialProperties>& MaterialPropertyBlock() const {
        return materialPropertyBlock;
    }

private:
    void OnFirstFrame() override;

    bool IsWater(const Renderer& renderer) const;
    MaterialProperties MakeBlock() const;
    void SetPlanesActive(bool active) const;

    bool autoInit = false;
    FindWaterType findWaterType = FindWaterType::FindByLayers;
    LayerMask waterLayers;
    std::vector<Ref<Material>> waterMaterials;
    std::vector<Ref<Node>> WaterPlanes;
    std::vector<Ref<Renderer>> waterSurfacesRenderers;

    Color waterColor = Color::clear;
    Ref<Texture> waterTex;
    Vector2 waterTile;
    Color textureVisibility = Color::clear;
    Color farColor = Color::clear;
    float farColorDistance = 0;
    Ref<Texture> distortionTex;
    Vector2 distortionTile;
    float waterHeight = 0;
    float waterDeep = 0;
    float waterDepthParam = 0;
    float waterMinAlpha = 0;
    Color borderColor = Color::clear;
    float borderWidth = 0;
    Vector2 moveDirection;

    std::optional<MaterialProperties> materialPropertyBlock;
};

} // namespace effects
