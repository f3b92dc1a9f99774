#pragma once

#include "effects/Prelude.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/MeshCollider.h"

namespace effects {

/// Builds a tube along a chain of child nodes, for the mesh renderer beside it. Each segment gives
/// a ring of vertices round its forward axis.
class CurvedMeshBuilder final : public Component {
public:
    static void Describe(Type<CurvedMeshBuilder>& type);

    void InitializeMesh();
    void ClearMesh();
    /// With fewer than two segments the mesh stays as it was.
    void BuildMesh();
    void BuildMeshOnChange();
    /// Whether the segments differ from those that were last saved.
    bool CheckMesh() const;
    /// The collider does not follow a rebuild by itself.
    void UpdateCollider();

    /// The pose is in the world.
    void AddSegment(Vector3 position, Quaternion rotation);
    void RemoveSegment(Ref<Node> segment);
    /// Straight from segment to segment.
    float GetLenght() const;
    int ClampSegmentsIndex(int index) const;

    /// Takes the segments' present poses, or the given ones, as those that the mesh was built for.
    void Save();
    void Save(std::vector<Vector3> position, std::vector<Quaternion> rotation);

    /// The point of a ring that lies `v` radians round from its top.
    Vector3 GetPointOnSegment(Vector3 position, Quaternion direction, float v) const;

    float pipeRadius = 0;
    int pipeSegmentCount = 0;   ///< Vertices to a ring.
    bool smoothNormals = false; ///< Otherwise every quad has four vertices of its own.
    bool autoBuild = false;     ///< Builds at creation, and again whenever a segment moves.
    bool enableCap = false;
    Ref<MeshCollider> tubeCollider;
    std::vector<Ref<Node>> segments;

    bool interpolate = false;      ///< Follows a Catmull-Rom curve through the segments.
    int interpolateResolution = 0; ///< Rings to a span, both its ends included.
    Vector3 eulerOffset;           ///< Turns every interpolated ring.
    Vector3 firstPoint; ///< World offsets of the curve's control points beyond its two ends.
    Vector3 lastPoint;

private:
    void OnCreate() override;
    void OnFrame() override;

    void PrepareSegments();
    void InterpolateSpan(int span);

    void SetVertices(std::vector<Vector3>& vertices) const;
    void CreateRing(std::vector<Vector3>& vertices, int ring) const;
    void CreateQuadRing(std::vector<Vector3>& vertices, int ringA, int ringB) const;
    void SetTriangles(std::vector<std::uint32_t>& triangles) const;
    void AddCaps(MeshData& data) const;

    int RingCount() const { return static_cast<int>(segmentsPosition.size()); }
    Vector3 RingPoint(int ring, int step) const;

    bool meshInitialized = false;
    Ref<Mesh> mesh;
    /// The rings, in this node's space.
    std::vector<Vector3> segmentsPosition;
    std::vector<Quaternion> segmentsRotation;
    /// The segments as they were saved.
    std::vector<Vector3> temporalSegmentsPosition;
    std::vector<Quaternion> temporalSegmentsRotation;
};

} // namespace effects
