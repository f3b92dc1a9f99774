/*
 * Builds a tube mesh from a chain of nodes. `BuildMesh` turns the segments into ring poses in this
 * node's space, saves the segments' local poses, and then writes the wall and, if asked, the caps
 * into a single sub-mesh. `SetTriangles` and `AddCaps` work out their indices from the vertex
 * order that `SetVertices` leaves, so the three have to change together. With `autoBuild` on, the
 * frame step compares the live segments with the saved poses and rebuilds when they differ.
 */
#include "effects/lines/CurvedMeshBuilder.h"

#include "engine/graphics/MeshRenderer.h"
#include "framework/functions/GraphicFunctions.h"
#include "framework/functions/Utilities.h"

namespace effects {
namespace {

// Room set aside to spare reallocations, not a limit: the vectors can grow past it.
constexpr std::size_t reservedVertices = 65'536;
constexpr std::size_t reservedIndices = 100'000;
// The dot product is the cosine of half the angle between two rotations, so this lets through a
// turn of about 0.16 degrees.
constexpr float sameRotationDot = 0.999999f;
constexpr int cornersOfQuad = 4;

void AddTriangle(std::vector<std::uint32_t>& triangles, int a, int b, int c) {
    for (const int corner : {a, b, c}) {
        triangles.push_back(static_cast<std::uint32_t>(corner));
    }
}

} // namespace

SKERRY_REGISTER(CurvedMeshBuilder);

void CurvedMeshBuilder::Describe(Type<CurvedMeshBuilder>& type) {
    type.Field("pipeRadius", &CurvedMeshBuilder::pipeRadius);
    type.Field("pipeSegmentCount", &CurvedMeshBuilder::pipeSegmentCount);
    type.Field("smoothNormals", &CurvedMeshBuilder::smoothNormals);
    type.Field("autoBuild", &CurvedMeshBuilder::autoBuild);
    type.Field("enableCap", &CurvedMeshBuilder::enableCap);
    type.Field("tubeCollider", &CurvedMeshBuilder::tubeCollider);
    type.Field("segments", &CurvedMeshBuilder::segments);
    type.Field("interpolate", &CurvedMeshBuilder::interpolate);
    type.Field("interpolateResolution", &CurvedMeshBuilder::interpolateResolution);
    type.Field("eulerOffset", &CurvedMeshBuilder::eulerOffset);
    type.Field("firstPoint", &CurvedMeshBuilder::firstPoint);
    type.Field("lastPoint", &CurvedMeshBuilder::lastPoint);

    type.Operation("BuildMesh", &CurvedMeshBuilder::BuildMesh);
    type.Operation("ClearMesh", &CurvedMeshBuilder::ClearMesh);
    type.Operation("UpdateCollider", &CurvedMeshBuilder::UpdateCollider);
    type.Operation("AddSegment", &CurvedMeshBuilder::AddSegment);
    type.Operation("RemoveSegment", &CurvedMeshBuilder::RemoveSegment);
}

void CurvedMeshBuilder::OnCreate() {
    if (autoBuild) {
        ClearMesh();
        // `BuildMesh` returns early for a short chain, so the renderer gets its empty mesh here.
        InitializeMesh();
        BuildMesh();
    }
}

void CurvedMeshBuilder::OnFrame() {
    if (autoBuild) {
        BuildMeshOnChange();
    }
}

// The mesh

void CurvedMeshBuilder::InitializeMesh() {
    if (std::exchange(meshInitialized, true)) {
        return;
    }

    mesh = Mesh::Create({}, this);
    mesh->SetName("Procedural Tube");
    MeshData& data = mesh->Edit();
    data.positions.reserve(reservedVertices);
    // `BuildMesh` and `AddCaps` take the front sub-mesh without a check, so it has to be made
    // here.
    data.subMeshes.emplace_back().indices.reserve(reservedIndices);
    Find<MeshRenderer>()->mesh = mesh;
}

void CurvedMeshBuilder::ClearMesh() {
    if (!std::exchange(meshInitialized, false)) {
        return;
    }

    // Detached before the release, so that the renderer does not keep a released mesh. With
    // `autoBuild` on, the next frame sees the cleared flag and tries to build again.
    Find<MeshRenderer>()->mesh = {};
    Assets::Release(mesh);
    segmentsPosition.clear();
    segmentsRotation.clear();
    Save({}, {});
}

void CurvedMeshBuilder::BuildMesh() {
    if (segments.size() < 2) {
        return;
    }

    InitializeMesh();
    PrepareSegments();

    MeshData& data = mesh->Edit();
    std::vector<std::uint32_t>& triangles = data.subMeshes.front().indices;
    // Clearing keeps the reserved capacity for the next build.
    data.positions.clear();
    triangles.clear();

    // Two segments do not ensure two rings: a resolution of 0 gives none, and the mesh is then
    // left empty. At least one side is needed, as the ring angle and the index arithmetic divide
    // by the count.
    if (pipeSegmentCount >= 1 && RingCount() >= 2) {
        SetVertices(data.positions);
        SetTriangles(triangles);
        // Caps come last, because they find the last ring by counting back from the end of the
        // vertices.
        if (enableCap) {
            AddCaps(data);
        }
    }
    mesh->RecalculateNormals();
}

void CurvedMeshBuilder::BuildMeshOnChange() {
    if (CheckMesh()) {
        BuildMesh();
    }
}

bool CurvedMeshBuilder::CheckMesh() const {
    // The counts are compared first, so the loop can index the saved poses freely. A change of
    // radius, side count or other settings is not seen here and needs a call to `BuildMesh`.
    if (!meshInitialized || temporalSegmentsPosition.size() != segments.size() ||
        temporalSegmentsRotation.size() != segments.size()) {
        return true;
    }

    for (std::size_t index = 0; index < segments.size(); ++index) {
        const Node& segment = *segments[index];
        // Local poses are compared, so moving the whole tube by its own node causes no rebuild.
        // Opposite quaternions for one rotation give -1 and count as a change, which costs only a
        // rebuild.
        if (!Approximately(segment.LocalPosition(), temporalSegmentsPosition[index]) ||
            glm::dot(segment.LocalRotation(), temporalSegmentsRotation[index]) <= sameRotationDot) {
            return true;
        }
    }
    return false;
}

void CurvedMeshBuilder::UpdateCollider() {
    tubeCollider->SetMesh(mesh);
}

// The chain

void CurvedMeshBuilder::AddSegment(Vector3 position, Quaternion rotation) {
    const Ref<Node> segment = Node::Create("Segment", GetNode());
    segment->SetPose(position, rotation);
    segments.push_back(segment);
}

void CurvedMeshBuilder::RemoveSegment(Ref<Node> segment) {
    // Leaves the chain before it is destroyed, so that no build meets a dead node. The parameter
    // is a copy, so passing an element of `segments` itself works.
    std::erase(segments, segment);
    Destroy(segment);
}

float CurvedMeshBuilder::GetLenght() const {
    float length = 0;
    for (std::size_t index = 1; index < segments.size(); ++index) {
        length += glm::distance(segments[index - 1]->Position(), segments[index]->Position());
    }
    return length;
}

int CurvedMeshBuilder::ClampSegmentsIndex(int index) const {
    // With four segments, 7 gives 3 and -2 gives 0. The chain must not be empty, as the upper
    // bound would then be -1.
    return Clamp(index, 0, static_cast<int>(segments.size()) - 1);
}

void CurvedMeshBuilder::Save() {
    temporalSegmentsPosition.clear();
    temporalSegmentsRotation.clear();

    // Read as `CheckMesh` reads them: a trip through the world would round, and look like a move.
    for (const Ref<Node>& segment : segments) {
        temporalSegmentsPosition.push_back(segment->LocalPosition());
        temporalSegmentsRotation.push_back(segment->LocalRotation());
    }
}

void CurvedMeshBuilder::Save(std::vector<Vector3> position, std::vector<Quaternion> rotation) {
    // These have to be local poses, since `CheckMesh` compares them with local ones.
    temporalSegmentsPosition = std::move(position);
    temporalSegmentsRotation = std::move(rotation);
}

// Rings

void CurvedMeshBuilder::PrepareSegments() {
    segmentsPosition.clear();
    segmentsRotation.clear();

    if (interpolate) {
        // Four segments make three spans; at a resolution of 5 that gives 15 rings.
        for (int span = 0; span + 1 < std::ssize(segments); ++span) {
            InterpolateSpan(span);
        }
    } else {
        for (const Ref<Node>& segment : segments) {
            segmentsPosition.push_back(GetNode()->InverseTransformPoint(segment->Position()));
            segmentsRotation.push_back(segment->LocalRotation());
        }
    }
    Save();
}

void CurvedMeshBuilder::InterpolateSpan(int span) {
    const Node& from = *segments[span];
    const Node& to = *segments[span + 1];
    const bool isLast = span + 2 == std::ssize(segments);
    // The curve needs a control point on either side of the span. At the ends of the chain there
    // is no neighbour, so an offset from the end segment stands in for it.
    const Vector3 before =
        span == 0 ? from.Position() + firstPoint : segments[span - 1]->Position();
    const Vector3 after = isLast ? to.Position() + lastPoint : segments[span + 2]->Position();

    for (int ring = 0; ring < interpolateResolution; ++ring) {
        // A resolution of 5 gives t = 0, 0.25, 0.5, 0.75 and 1. Both ends are included, so an
        // inner segment gets two coinciding rings, one from each span.
        const float t =
            InverseLerp(0, static_cast<float>(interpolateResolution - 1), static_cast<float>(ring));
        const Vector3 centre = GraphicFunctions::GetCatmullRomPosition(t, before, from.Position(),
                                                                       to.Position(), after);
        segmentsPosition.push_back(GetNode()->InverseTransformPoint(centre));
        // Multiplied on the right, the offset turns the ring about its own axes and not about
        // those of the parent.
        segmentsRotation.push_back(Slerp(from.LocalRotation(), to.LocalRotation(), t) *
                                   FromEuler(eulerOffset));
    }
}

Vector3 CurvedMeshBuilder::GetPointOnSegment(Vector3 position, Quaternion direction,
                                             float v) const {
    // The circle lies in the local XY plane, so the rotation's Z axis runs along the tube. An
    // angle of 0 gives the local up direction and a quarter turn gives local X.
    return position + direction * Vector3(std::sin(v), std::cos(v), 0) * pipeRadius;
}

Vector3 CurvedMeshBuilder::RingPoint(int ring, int step) const {
    // With 8 sides, step 2 is a quarter turn. A step equal to the count comes back to the start,
    // which `CreateQuadRing` relies on for its last quad.
    const float angle = 2 * pi * static_cast<float>(step) / static_cast<float>(pipeSegmentCount);
    return GetPointOnSegment(segmentsPosition[ring], segmentsRotation[ring], angle);
}

// Geometry

void CurvedMeshBuilder::SetVertices(std::vector<Vector3>& vertices) const {
    for (int ring = 0; ring < RingCount(); ++ring) {
        if (smoothNormals) {
            CreateRing(vertices, ring);
        } else if (ring > 0) {
            // A faceted ring is built as quads back to the one before, so the first ring adds
            // nothing alone. Three rings of 8 sides give 64 vertices here, against 24 when smooth.
            CreateQuadRing(vertices, ring, ring - 1);
        }
    }
}

void CurvedMeshBuilder::CreateRing(std::vector<Vector3>& vertices, int ring) const {
    for (int step = 0; step < pipeSegmentCount; ++step) {
        vertices.push_back(RingPoint(ring, step));
    }
}

void CurvedMeshBuilder::CreateQuadRing(std::vector<Vector3>& vertices, int ringA, int ringB) const {
    for (int step = 0; step < pipeSegmentCount; ++step) {
        // Neighbouring quads share no vertices, which keeps their normals apart. `SetTriangles`
        // counts on this order of the four corners.
        vertices.insert(vertices.end(), {RingPoint(ringA, step), RingPoint(ringA, step + 1),
                                         RingPoint(ringB, step), RingPoint(ringB, step + 1)});
    }
}

void CurvedMeshBuilder::SetTriangles(std::vector<std::uint32_t>& triangles) const {
    const int sides = pipeSegmentCount;

    // Quads are numbered ring by ring, so in a smooth tube a quad's number is also the index of
    // its first vertex.
    for (int quad = 0; quad < sides * (RingCount() - 1); ++quad) {
        if (!smoothNormals) {
            // Quad 2 starts at vertex 8 and gives the triangles 8, 9, 10 and 10, 9, 11.
            const int first = quad * cornersOfQuad;
            AddTriangle(triangles, first, first + 1, first + 2);
            AddTriangle(triangles, first + 2, first + 1, first + 3);
        } else if (quad % sides < sides - 1) {
            // With 8 sides, quad 3 gives 3, 11, 12 and 3, 12, 4.
            AddTriangle(triangles, quad, quad + sides, quad + sides + 1);
            AddTriangle(triangles, quad, quad + sides + 1, quad + 1);
        } else {
            // The quad that closes the ring.
            AddTriangle(triangles, quad + 1, quad - sides + 1, quad);
            // With 8 sides, quad 7 gives 8, 0, 7 and 8, 7, 15. Its next corner wraps to vertex 0,
            // since 8 already belongs to the following ring.
            AddTriangle(triangles, quad + 1, quad, quad + sides);
        }
    }
}

void CurvedMeshBuilder::AddCaps(MeshData& data) const {
    std::vector<Vector3>& vertices = data.positions;
    const int sides = pipeSegmentCount;

    // The quads of a faceted tube hold no whole ring to fan over.
    int firstRing = 0;
    if (!smoothNormals) {
        firstRing = static_cast<int>(vertices.size());
        CreateRing(vertices, 0);
        CreateRing(vertices, RingCount() - 1);
    }

    const int firstCentre = static_cast<int>(vertices.size());
    // Both layouts now end with the last ring, so it starts `sides` before the end. Three smooth
    // rings of 8 have rings at 0 and 16, and the centres become vertices 24 and 25. The two starts
    // are fixed before the loop adds vertices.
    for (const int ring : {firstRing, firstCentre - sides}) {
        vertices.push_back(Utilities::CenterOfVectors(std::span(vertices).subspan(ring, sides)));
    }

    std::vector<std::uint32_t>& triangles = data.subMeshes.front().indices;
    for (int step = 1; step <= sides; ++step) {
        // The remainder closes the fan: with 8 sides, step 8 joins vertex 7 of the ring to vertex
        // 0.
        AddTriangle(triangles, firstCentre, firstRing + step - 1, firstRing + step % sides);
    }
    for (int step = 1; step <= sides; ++step) {
        // Runs backwards round the last ring, so that this cap faces the other way. In the example
        // above, step 1 gives 25, 23, 22 and step 8 gives 25, 16, 23.
        AddTriangle(triangles, firstCentre + 1, firstCentre - step, firstCentre - 1 - step % sides);
    }
}

} // namespace effects
