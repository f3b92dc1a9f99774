#pragma once

#include "effects/Prelude.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"

namespace effects {

/// Paints decals into a texture that each painted renderer gets for itself, its decal map. The
/// mesh needs texture coordinates that do not overlap, and a material that says
/// `textures: {_DecalColorMap: ~}`. Maps over the budget are dropped, the longest unused first.
class DecalsManager final : public Component {
public:
    static void Describe(Type<DecalsManager>& type);

    /// Projects `decal` from `position` along the forward axis of `rotation`, through a box that is
    /// `size` to each side and `depth` long. Padding spreads the paint by a texel, to hide seams.
    /// Gives the renderer's map, or nothing if it takes no decals.
    Ref<RenderTexture> RenderDecal(Ref<MeshRenderer> r, Ref<Texture> decal, Vector3 position,
                                   Quaternion rotation, Color color, Vector2 size, float depth,
                                   bool addPadding, bool cullBack, bool subtract);
    void ClearDecalMaps();

    /// In megabytes, of a million bytes.
    float memoryInUsage() const;

    inline static Ref<DecalsManager> instance;

    Ref<Material> decalProjector;
    Ref<Material> subtractiveProjector;
    float memoryBudget = 512; ///< In megabytes. It is enforced only every few seconds.
    int texelsPerMeter = 256;

private:
    /// A renderer that has a decal map.
    struct PackedRenderer {
        static int CeilPowerOfTwo(int v);

        /// Takes the map off the materials that are left, and frees it.
        void Release() const;

        /// For a skin: the mesh as it is posed now, for a paint that is carried out later.
        Ref<Mesh> PosedMesh();

        Ref<MeshRenderer> renderer;
        Ref<RenderTexture> texture;
        std::vector<Ref<Material>> decalableMaterials;
        float lastUse = 0;
        std::vector<Ref<Mesh>> poses; ///< Those that paints still waiting may hold.
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTeardown() override;

    static bool IsDecalable(Ref<Material> m);
    static std::vector<Ref<Material>> GetDecalableMaterials(Ref<MeshRenderer> r);
    /// Null if the renderer takes no decals. Good until the cache next changes.
    PackedRenderer* GetPackedRenderer(Ref<MeshRenderer> r);
    PackedRenderer& Pack(Ref<MeshRenderer> r, std::vector<Ref<Material>> mats);

    Routine KeepToBudget();
    void Validate();
    void RemoveOldest();

    std::vector<PackedRenderer> rendererCache;
};

} // namespace effects
