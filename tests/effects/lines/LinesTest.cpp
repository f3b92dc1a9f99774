/*
 * Checks the two ways of drawing a curve: CurvedMeshBuilder, which lays rings of vertices along
 * its segments to make a tube, and CurvedLineRenderer, whose line can be copied into a mesh. The
 * tube tests set the builder's fields, then call BuildMesh or let autoBuild do it in a step, and
 * count, measure or raycast the result. The line tests compare the copied strip with the nodes
 * that the line runs through. Most scenes place the object away from the origin, some also turned,
 * so that mixing up local and world space would show.
 */
#include "effects/lines/CurvedLineRenderer.h"
#include "effects/lines/CurvedMeshBuilder.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "support/AppTest.h"

#include <numeric>

namespace effects {
namespace {

class TubeTest : public testing_support::AppTest {
protected:
    /// Of radius 1 and 8 sides, and 3 long.
    Ref<CurvedMeshBuilder> StartTube() {
        StartScene(R"(
- name: Tube
  at: [70, 2, 90]
  yaw: 33
  components:
    MeshRenderer:
    CurvedMeshBuilder: {pipeRadius: 1, pipeSegmentCount: 8, segments: [A, B]}
  children: [{name: A}, {name: B, at: [0, 0, 3]}]
)");
        return At<CurvedMeshBuilder>("Tube");
    }

    static const Mesh& Built() { return *At<MeshRenderer>("Tube")->mesh; }

    /// Positive when the triangles face outwards, and the true volume only if they leave no gap.
    static float EnclosedVolume(const MeshData& data) {
        const std::vector<std::uint32_t>& indices = data.subMeshes.front().indices;
        const auto corner = [&](std::size_t index) {
            // The offset moves the origin the volumes are measured from. A closed surface gives
            // the same sum from anywhere, while a gap would change it.
            return data.positions.at(indices[index]) + Vector3(1, 2, 3);
        };

        float volume = 0;
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            // The signed volume of the tetrahedron between the triangle and the origin. Those
            // facing away from the origin add and the others subtract, which leaves the inside.
            volume += glm::dot(corner(first), glm::cross(corner(first + 1), corner(first + 2))) / 6;
        }
        return volume;
    }
};

TEST_F(TubeTest, HasTheVerticesAndTrianglesOfItsLayout) {
    struct Case {
        bool smooth;
        int sides;
        int resolution; ///< -1 for no interpolation.
        int vertices;
        int triangles;
    };
    const auto tube = StartTube();

    for (const Case& each :
         {Case{true, 8, -1, 16, 16}, Case{false, 8, -1, 32, 16}, Case{true, 8, 4, 32, 48},
          Case{true, 8, 1, 0, 0}, Case{true, 8, 0, 0, 0}, Case{false, 0, -1, 0, 0}}) {
        tube->smoothNormals = each.smooth;
        tube->pipeSegmentCount = each.sides;
        tube->interpolate = each.resolution >= 0;
        tube->interpolateResolution = each.resolution;
        // Caps are asked for only in the empty cases, where they must not appear on their own.
        tube->enableCap = each.vertices == 0;
        tube->BuildMesh();

        EXPECT_EQ(Built().VertexCount(), each.vertices);
        EXPECT_EQ(Built().TriangleCount(), each.triangles);
    }
}

TEST_F(TubeTest, WithCapsIsClosedAndFacesOutwards) {
    const auto tube = StartTube();
    tube->enableCap = true;
    // Eight triangles with two sides of 1 and 45 degrees between them: 8 * sin(45°) / 2, about
    // 2.83. Times the length of 3 that is a volume of about 8.49.
    const float octagonArea = 2 * std::numbers::sqrt2_v<float>;

    for (const bool smooth : {true, false}) {
        tube->smoothNormals = smooth;
        tube->BuildMesh();
        EXPECT_NEAR(EnclosedVolume(Built().Data()), octagonArea * 3, 0.01f) << smooth;
    }
}

TEST_F(TubeTest, IsRebuiltOnlyWhenASegmentChanges) {
    const auto tube = StartTube();
    tube->autoBuild = true;
    Step();
    const std::uint32_t version = Built().Version();
    Step(3);
    // The mesh's version stands still while no segment changes, so the idle steps have not rebuilt
    // it.
    EXPECT_EQ(Built().Version(), version);

    // AddSegment takes world coordinates, so the point is converted from the turned tube's own
    // space.
    tube->AddSegment(NodeAt("Tube")->TransformPoint({0, 0, 5}), NodeAt("Tube")->Rotation());
    Step();
    EXPECT_NEAR(Built().GetBounds().size.z, 5, 0.001f);
    EXPECT_NEAR(tube->GetLenght(), 5, 0.001f);

    tube->ClearMesh();
    Step();
    // Clearing also makes the next step build again: two spans of 8 sides with two triangles each.
    EXPECT_EQ(Built().TriangleCount(), 32);
}

TEST_F(TubeTest, InterpolatedRingsFollowTheCurveAtEvenSteps) {
    const auto tube = StartTube();
    tube->interpolate = true;
    tube->interpolateResolution = 4;
    tube->smoothNormals = true;
    // Taken between world positions, so it is turned with the tube, whereas the ring centres
    // checked below are in the tube's own space.
    const Vector3 span = NodeAt("Tube/B")->Position() - NodeAt("Tube/A")->Position();
    tube->firstPoint = -span;
    tube->lastPoint = span;
    tube->BuildMesh();

    // Each ring's centre is the mean of its 8 vertices. With control points in line beyond both
    // ends the curve is straight, and its rings come at even steps.
    const std::vector<Vector3>& vertices = Built().Data().positions;
    for (int ring = 0; ring < 4; ++ring) {
        const auto corners = std::span(vertices).subspan(ring * 8, 8);
        const Vector3 centre = std::accumulate(corners.begin(), corners.end(), Vector3()) / 8.0f;
        // Four rings over a length of 3 come one unit apart, at 0, 1, 2 and 3.
        EXPECT_LT(glm::distance(centre, Vector3(0, 0, static_cast<float>(ring))), 0.001f) << ring;
        EXPECT_NEAR(glm::distance(corners.front(), centre), 1, 0.001f);
    }
}

TEST_F(TubeTest, BuildsWithoutBeingInitialisedAndItsColliderFollowsOnRequest) {
    StartScene(R"(
- name: Tube
  components:
    MeshRenderer:
    MeshCollider:
    CurvedMeshBuilder: {pipeRadius: 0.5, pipeSegmentCount: 6, smoothNormals: true, tubeCollider: ., segments: [A, B]}
  children: [{name: A}, {name: B, at: [0, 0, 4]}]
)");
    const auto tube = At<CurvedMeshBuilder>("Tube");
    tube->BuildMesh();
    EXPECT_EQ(Built().VertexCount(), 12);
    EXPECT_EQ(Built().Name(), "Procedural Tube");

    // Crosses the tube half way along, from the left.
    const Ray across{{-5, 0, 2}, axis::right};
    Step();
    // BuildMesh alone leaves the collider as it was; only UpdateCollider hands it the new mesh.
    EXPECT_FALSE(Physics::Raycast(across));
    tube->UpdateCollider();
    Step();
    const std::optional<RaycastHit> hit = Physics::Raycast(across);
    ASSERT_TRUE(hit);
    // The hexagon's corners are at 0.5 but its flat sides only at about 0.43, hence the wide
    // tolerance.
    EXPECT_NEAR(hit->point.x, -0.5f, 0.1f);
}

TEST_F(TubeTest, ARemovedSegmentIsGoneAndTheTubeShortens) {
    const auto tube = StartTube();
    tube->autoBuild = true;
    tube->smoothNormals = true;
    tube->AddSegment(NodeAt("Tube")->TransformPoint({0, 0, 6}), NodeAt("Tube")->Rotation());
    Step();
    // Three smooth rings of 8.
    EXPECT_EQ(Built().VertexCount(), 24);

    const Ref<Node> last = tube->segments.back();
    tube->RemoveSegment(last);
    Step();
    // RemoveSegment destroys the node too, so a reference kept to it becomes null.
    EXPECT_FALSE(last);
    EXPECT_EQ(tube->segments.size(), 2U);
    EXPECT_EQ(Built().VertexCount(), 16);
    EXPECT_NEAR(tube->GetLenght(), 3, 0.001f);

    // A single segment gives no span to build, so the last mesh stays in place.
    tube->RemoveSegment(tube->segments.back());
    Step();
    EXPECT_EQ(Built().VertexCount(), 16) << "one segment leaves the old tube";
}

using CurvedLineTest = testing_support::AppTest;

TEST_F(CurvedLineTest, FreezesWhereItWasHoweverItsNodeIsTurnedAndFadesAway) {
    StartScene(R"(
- {name: Camera, at: [0, 9, -9], components: {Camera: , CameraHandler: {mainCamera: .}}}
- {name: Line, template: gallery/curved_line, at: [3, 1, 2], turn: [20, 50, 30]}
)");
    const auto line = At<CurvedLineRenderer>("Line");
    line->GetLineReady();
    Step(3);

    EXPECT_FALSE(line->lineRenderer->IsEnabled());
    const std::vector<Vector3>& strip = line->outputMeshRenderer->mesh->Data().positions;
    // The strip has two vertices for each point of the line, one on either edge, so their mean is
    // the point itself. It is compared in local space, where the turn of the node must not show.
    EXPECT_LT(glm::distance((strip[0] + strip[1]) / 2.0f, NodeAt("Line/A")->LocalPosition()),
              0.01f);

    line->HideLines();
    // The fade ends by switching the whole node off.
    RunFor(0.4f);
    EXPECT_FALSE(line->GetNode()->IsActive());
}

TEST_F(CurvedLineTest, ACopyTakenNowKeepsTheLineRunning) {
    StartScene(R"(
- {name: Camera, at: [0, 9, -9], turn: [45, 0, 0], components: {Camera: , CameraHandler: {mainCamera: .}}}
- {name: Line, template: gallery/curved_line, at: [3, 1, 2]}
)");
    const auto line = At<CurvedLineRenderer>("Line");
    line->CalculateLine();
    const std::size_t points = line->lineRenderer->points.size();
    EXPECT_GT(points, 4U);

    line->BakeMeshNow(Camera::Main());
    const MeshData& copy = line->outputMeshRenderer->mesh->Data();
    // Two vertices for each point, as in the frozen line.
    EXPECT_EQ(copy.positions.size(), 2 * points);
    EXPECT_LT(glm::distance((copy.positions[0] + copy.positions[1]) / 2.0f,
                            NodeAt("Line/A")->LocalPosition()),
              0.01f);
    // Unlike GetLineReady, a copy taken this way leaves both the line and its component enabled.
    EXPECT_TRUE(line->lineRenderer->IsEnabled());
    EXPECT_TRUE(line->IsEnabled());

    NodeAt("Line/D")->SetLocalPosition({3, 0, 1});
    line->CalculateLine();
    // Moving an end changes the curve, and the number of points follows it.
    EXPECT_NE(line->lineRenderer->points.size(), points);
}

} // namespace
} // namespace effects
