#pragma once

#include "engine/graphics/DrawList.h"

namespace engine {

/// A component that is drawn, by every camera that sees its node's layer, while it is running.
/// A subclass that overrides the enable or disable step calls this class's too.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// In the world. Valid while inactive too.
    virtual Bounds GetBounds() const = 0;

    /// Called only when a picture is made, once for each camera.
    virtual void Draw(DrawList& list) = 0;

    /// The materials as they stand: changing one changes everything that shares it.
    const std::vector<Ref<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);

    /// The slot's material; for a slot beyond the list, what is drawn in its place.
    Ref<Material> SharedMaterial(int slot = 0) const;
    void SetSharedMaterial(Ref<Material> material, int slot = 0);

    /// The slot's material, first replaced by a copy that only this renderer uses.
    Ref<Material> OwnMaterial(int slot = 0);

    /// The same for every slot.
    const std::vector<Ref<Material>>& OwnMaterials();

    /// Values that take the place of the materials' own, for this renderer alone.
    const MaterialProperties& PropertyBlock() const { return _block; }
    void SetPropertyBlock(MaterialProperties block) { _block = std::move(block); }

    /// Leaves the drawing to the caller, such as a canvas, until it is next enabled.
    void HideFromCameras();

    Color color; ///< Multiplies the material's, and costs no draw call.
    bool castsShadows = true;
    int sortingOrder = 0;

    /// A hint that it seldom changes, so that it is merged with its neighbours. It may still move,
    /// show and hide: it is then drawn by itself until it has come to rest.
    bool isStatic = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// What is drawn when there are no materials.
    virtual Ref<Material> DefaultMaterial() const { return Material::Default(); }

    /// How many materials it has a use for.
    virtual int SlotCount() const { return 1; }

    /// The materials, the property block and the settings above, for `DrawList::AddMesh`.
    MeshStyle Style() const;

    /// The same for `DrawList::AddTriangles`, sorted by the node's position.
    TriangleBatch FlatStyle() const;

private:
    friend class RenderScene;

    std::vector<Ref<Material>> _materials;
    std::vector<Ref<Material>> _ownMaterials;
    mutable Ref<Material> _defaultMaterial;
    MaterialProperties _block;
    int _sceneSlot = -1;
};

} // namespace engine
