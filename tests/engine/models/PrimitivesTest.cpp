/*
 * Checks the shape builders by measuring what they return: triangle counts, enclosed volume,
 * normals, and which points an outline contains. No app is needed. The L-shaped figure serves both
 * the solids and the outlines, since it has a hollow corner and can still be reckoned by hand.
 */
#include "engine/models/geometry/Primitives.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Positive only if the triangles enclose it and face outward.
float EnclosedVolume(const Form& form) {
    float volume = 0;
    for (std::size_t i = 0; i < form.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) {
            return form.vertices[form.indices[i + n]].position;
        };
        // Each triangle forms a tetrahedron with the origin, signed by the way it faces. In a
        // closed solid the parts outside it cancel.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

const outline::Points letterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

TEST(PrimitivesTest, SolidsAreClosedAndFaceOutward) {
    struct Case {
        const char* name;
        Form form;
        int triangles;
        float volume;
    };
    // Round solids are reckoned with 12 flat sides: such a figure of radius 1 has area 3, so the
    // cylinder of height 2 holds 6 and the cone 3 * 3 / 3. The L has area 4 and holds 2 at a
    // thickness of 0.5.
    const Case cases[] = {
        {"sharp box", primitives::Box({1, 2, 3}, 0), 12, 6},
        {"thin box", primitives::Box({1, 0.05f, 2}), 12, 0.1f},
        {"bevelled box", primitives::Box({1, 2, 3}), 44, 5.93f},
        {"beam", primitives::Beam({0, 0, 0}, {0, 4, 0}, 0.5f, 0), 12, 1},
        {"cylinder", primitives::Cylinder(1, 2, 0, 12), 48, 6},
        {"cone", primitives::Cone(1, 3, 12), 24, 3},
        {"sphere", primitives::Sphere(1, 12), 144, 3.8f},
        {"hoop", primitives::Hoop(1, 0.2f, 12), 144, 0.62f},
        {"plate", primitives::Plate(letterL, 0.5f), 20, 2},
        {"plate drawn backward", primitives::Plate({letterL.rbegin(), letterL.rend()}, 0.5f), 20,
         2},
    };

    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(each.form.TriangleCount(), each.triangles);
        // Away from the origin a gap in the surface shows, because the signed parts no longer
        // cancel.
        EXPECT_NEAR(EnclosedVolume(each.form.Posed({3, -2, 5})), each.volume, each.volume / 100);
    }
}

TEST(PrimitivesTest, ABevelKeepsItsFacesNormalsUnlessItIsFaceted) {
    const auto isAlongAnAxis = [](const Form::Vertex& vertex) {
        // A unit normal's absolute components add up to 1 only along an axis; a slanted one gives
        // more.
        return glm::dot(glm::abs(vertex.normal), Vector3(1)) == 1;
    };
    const Form box = primitives::Box(Vector3(1));

    EXPECT_TRUE(std::ranges::all_of(box.vertices, isAlongAnAxis));
    EXPECT_FALSE(std::ranges::all_of(box.Faceted().vertices, isAlongAnAxis));
}

TEST(PrimitivesTest, APatchCoversAHollowFigureAndNothingElse) {
    const outline::Points gear = outline::Gear(2, 1, 9);
    const Form patch = primitives::Patch(gear);

    // A simple figure of n corners splits into n - 2 triangles. One that bridged the gap between
    // two teeth would have its middle outside the gear.
    EXPECT_EQ(patch.TriangleCount(), static_cast<int>(gear.size()) - 2);
    for (std::size_t i = 0; i < patch.indices.size(); i += 3) {
        const Vector3 middle = (patch.vertices[patch.indices[i]].position +
                                patch.vertices[patch.indices[i + 1]].position +
                                patch.vertices[patch.indices[i + 2]].position) /
                               3.0f;
        EXPECT_TRUE(outline::Contains(gear, outline::FromAbove(middle)));
    }
}

TEST(PrimitivesTest, AFigureGrowsOutwardWhicheverWayItRuns) {
    for (const outline::Points& figure : {letterL, {letterL.rbegin(), letterL.rend()}}) {
        // The point lies in the hollow, 0.5 beyond the edge at x 1. Grown by 0.6, that edge is at
        // 1.6 and the point 0.1 inside.
        EXPECT_NEAR(outline::Depth(figure, {1.5f, 2}), -0.5f, 1e-5f);
        EXPECT_NEAR(outline::Depth(outline::Grown(figure, 0.6f), {1.5f, 2}), 0.1f, 1e-5f);
    }
}

} // namespace
} // namespace engine
