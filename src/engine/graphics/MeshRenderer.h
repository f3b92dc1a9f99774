#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// Draws a mesh at its node.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

    /// The mesh, first replaced by a copy that only this renderer uses.
    Ref<Mesh> OwnMesh();

    /// Whether it may be merged with its neighbours as things stand.
    virtual bool CanBeMerged() const;

    Ref<Mesh> mesh;

    /// Turns the normals toward the sun, so that a thing reads brightly from every side.
    float sunBend = 0;

protected:
    int SlotCount() const override;

    /// Submits `shape` with this renderer's materials and settings.
    void DrawMesh(DrawList& list, const Mesh& shape, const Matrix4& world,
                  std::span<const Matrix4> bones = {}) const;

private:
    friend class MeshOutline;
    friend class MeshSilhouette;

    Ref<Mesh> _ownMesh;
    float _outlineWidth = 0;
    Color _outlineColor;
    Color _silhouetteColor = Color::clear;
    float _silhouetteEdge = 0;
    float _showThrough = 0;
};

} // namespace engine
