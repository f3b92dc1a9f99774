#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/base/Gradient.h"
#include "engine/graphics/Renderer.h"

namespace engine {

/// What lines and trails have in common: a strip through a row of points.
class Ribbon : public Renderer {
public:
    /// Which way the strip faces: the camera, the sky, or along its node's z axis.
    enum class Facing { View, Up, NodeZ };

    /// Whether the texture is stretched over the whole length, or repeats with every unit of it.
    enum class TextureMode { Stretch, Tile };

    static void Describe(Type<Ribbon>& type);

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

    /// Makes `target` the strip as the camera sees it: in the world, or else in the node's space.
    void BakeMesh(Mesh& target, Camera& camera, bool inWorldSpace);

    float startWidth = 0.1f; ///< In world units.
    float endWidth = 0.1f;
    AnimationCurve widthCurve; ///< Multiplies the width along the length, if it has keys.
    Gradient colors;           ///< Along the length.
    Facing facing = Facing::View;
    TextureMode textureMode = TextureMode::Stretch;

protected:
    /// Adds the points, in the world, from the start to the end.
    virtual void GetWorldPoints(std::vector<Vector3>& points) const = 0;

private:
    Ref<Material> DefaultMaterial() const override { return Material::DefaultUnlit(); }
    const std::vector<Vector3>& RefreshPoints() const;
    void BuildStrip(const View& view);
    float WidthAt(float part) const;

    /// Across the strip at one of the points, longer at a corner so that the width holds.
    Vector3 SideAt(std::size_t index, const View& view) const;
    Vector3 NormalAt(Vector3 point, const View& view) const;

    mutable std::vector<Vector3> _worldPoints;
    std::vector<FlatVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace engine
