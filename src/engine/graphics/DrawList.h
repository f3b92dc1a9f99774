#pragma once

#include "engine/graphics/View.h"

#include <span>

namespace engine {

/// Where something comes among the things that are not plainly opaque: by ascending order, then
/// from far to near, then as submitted. Opaque things of order 0 are drawn before all of those.
struct DrawOrder {
    /// From this order on, things come after the silhouettes and show-throughs, as an interface
    /// does, which must stay readable over what it stands in front of.
    static constexpr int interface = 1000;

    int order = 0;
    Vector3 position; ///< In the world. Give all the pieces of one canvas the same.
};

/// One copy of a mesh.
struct MeshInstance {
    Matrix4 world;
    Color color;
    float sunBend = 0; ///< Added to that of each vertex.
};

/// How the copies of a mesh are drawn.
struct MeshStyle {
    /// As many as every device can take in one draw call.
    static constexpr std::size_t maxBones = 64;

    /// One for each sub-mesh; the last serves for the rest, and the default one if there is none.
    std::span<const Ref<Material>> materials;
    const MaterialProperties* block = nullptr;
    bool castsShadows = false;
    int order = 0;
    std::optional<Rect> scissor; ///< In the view's pixels.

    /// For a skinned mesh: from the mesh's space into the instance's, for each bone.
    std::span<const Matrix4> bones;

    float outlineWidth = 0; ///< In pixels.
    Color outlineColor;

    /// Where something opaque hides an opaque mesh, it shows through in this colour, which is
    /// usually see-through. Clear shows nothing.
    Color silhouetteColor = Color::clear;

    /// How far the silhouette goes toward solid ink at the mesh's rims, where it turns away from
    /// the eye, from 0 for not at all to 1 for all the way.
    float silhouetteEdge = 0;

    /// With a silhouette: how much of the mesh's own picture is laid again over whatever is blended
    /// in front of it afterwards, from 0 for nothing to 1 for all. Where nothing is, that changes
    /// nothing.
    float showThrough = 0;

    Ref<Material> MaterialFor(std::size_t subMesh) const;
};

struct FlatVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

/// Unlit, blended, double-sided triangles: interface, sprites, lines. Neighbours in the drawing
/// order that have the same texture and material share a draw call, whatever their transforms and
/// clip rectangles.
struct TriangleBatch {
    std::span<const FlatVertex> vertices;
    std::span<const std::uint32_t> indices;
    Matrix4 transform;
    Color tint;
    Ref<Texture> texture; ///< Takes the place of the material's. Plain white when neither has one.
    Ref<Material> material; ///< Optional: for its blend, colour, texture and offset.
    const MaterialProperties* block = nullptr;
    std::optional<Rect> clip;    ///< In the vertices' own x and y, before the transform.
    std::optional<Rect> scissor; ///< In the view's pixels. Unlike `clip`, it costs a draw call.
    bool testsDepth = true;      ///< Whether what is nearer hides it.

    /// Such as a bubble's panel: not drawn where a mesh with a show-through, or its silhouette,
    /// is, so that the mesh stands in front of it and what is drawn on it stays in front of both.
    bool isBackdrop = false;
    DrawOrder order;
};

/// A rectangle that faces the camera.
struct Billboard {
    Vector3 position;
    Vector2 size{1, 1};
    float angle = 0; ///< Clockwise, on the screen.
    Color color;
    Rect uv{{0, 0}, {1, 1}};
};

/// Takes what is to be drawn from one point of view. Everything handed in is copied.
class DrawList {
public:
    virtual ~DrawList() = default;

    virtual const View& GetView() const = 0;

    /// Instances that cannot be seen are dropped. Opaque ones that share a mesh and a surface share
    /// a draw call, whoever submitted them.
    virtual void AddMesh(const Mesh& mesh, const MeshStyle& style,
                         std::span<const MeshInstance> instances) = 0;

    virtual void AddTriangles(const TriangleBatch& batch) = 0;

    /// `style` gives everything but the vertices and indices; positions are in the world.
    virtual void AddBillboards(std::span<const Billboard> billboards,
                               const TriangleBatch& style) = 0;
};

/// Something other than a `Renderer` that draws, such as a canvas. It must also be an `Object`.
class DrawSource {
public:
    virtual ~DrawSource() = default;

    /// Sources are asked in the order they were added, until they are removed or gone. Both are
    /// safe twice.
    static void Add(Ref<DrawSource> source);
    static void Remove(Ref<DrawSource> source);

    /// Called only when a picture is made: once for every camera, and once for the overlay. The
    /// source decides by the list's view (its camera, its culling mask) whether it shows there.
    virtual void Draw(DrawList& list) = 0;
};

} // namespace engine
