/*
 * Bakes model texts into meshes and checks geometry, colours, node names and error messages. Two
 * tests run over the shipped models and so guard the content as well as the code; the others
 * provide small models whose corners can be worked out by hand. Models are reached either straight
 * from a Blueprint or through a Model component in a scene, and the latter also shows which meshes
 * are shared and which nodes are made for parts, bones and points.
 */
#include "engine/models/Model.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/loading/AssetStore.h"
#include "engine/models/ModelSprite.h"
#include "engine/scene/Content.h"
#include "support/AppTest.h"

namespace engine {
namespace {

class ModelTest : public testing_support::AppTest {
protected:
    static std::vector<std::string> ShippedModels() {
        std::vector<std::string> names;
        for (const std::string& file : Content::List("models")) {
            for (const std::string& path : AssetStore::PathsIn(file)) {
                // Drops the first folder, as Load takes names such as people/x. A path without a
                // slash stays whole, because npos + 1 is 0.
                names.push_back(path.substr(path.find('/') + 1));
            }
        }
        return names;
    }

    // A triangle counts when its winding points against the sum of its corners' normals. The small
    // negative limit lets through triangles with hardly any area, whose direction means little.
    // Only the first sub-mesh is read.
    static int CountInsideOut(const MeshData& mesh) {
        const std::vector<std::uint32_t>& indices = mesh.subMeshes.front().indices;
        int count = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto [a, b, c] = std::array{indices[i], indices[i + 1], indices[i + 2]};
            const Vector3 face = glm::cross(mesh.positions[b] - mesh.positions[a],
                                            mesh.positions[c] - mesh.positions[a]);
            count += glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < -1e-4f;
        }
        return count;
    }

    static const MeshData& MeshAt(std::string_view path) {
        return At<MeshRenderer>(path)->mesh->Data();
    }
};

TEST_F(ModelTest, EveryShippedModelBakesRightSideOutAndWithinBudget) {
    constexpr int mostTriangles = 8000;
    StartScene();

    for (const std::string& name : ShippedModels()) {
        SCOPED_TRACE(name);
        const MeshData mesh = Assets::Load<Blueprint>(name)->Bake().Merged();
        EXPECT_GT(mesh.positions.size(), 0U);
        EXPECT_LE(mesh.subMeshes.front().indices.size() / 3, mostTriangles);
        EXPECT_EQ(CountInsideOut(mesh), 0);
        // A NaN normal would slip through the count above, because comparing NaN with its limit
        // gives false.
        EXPECT_TRUE(std::ranges::all_of(mesh.normals, [](Vector3 n) { return IsFinite(n); }));
    }
}

TEST_F(ModelTest, EverybodyHasTheSharedRig) {
    StartScene();

    for (const std::string& name : ShippedModels()) {
        if (!name.starts_with("people/")) {
            continue;
        }
        const Ref<Node> person = Node::Create(name);
        Model::AddTo(*person, Assets::Load<Blueprint>(name));

        for (const char* path : {"Hips/Spine/Head", "Hips/Spine/ArmL/HandL",
                                 "Hips/Spine/ArmR/HandR", "Hips/LegL/FootL", "Hips/LegR/FootR"}) {
            const Ref<Node> bone = person->FindChild(path);
            ASSERT_TRUE(bone) << name << " " << path;
            // At rest a bone has no turn of its own, whatever the person's shape.
            EXPECT_LT(Angle(bone->Rotation(), Quaternion()), 0.1f);
        }
        EXPECT_GT(person->FindDescendant("HandR")->Position().x, 0);
    }
}

TEST_F(ModelTest, BonesMoveTheirOwnShapesOnly) {
    Provide("models/limb.yaml", R"(
shapes:
  - block red 1 1 1
  - point Marker
  - bone Arm at 4 0 0:
      - block red 1 1 1 at 2 0 0
)");
    StartScene("[{name: Limb, components: {Model: limb}}]");

    // At rest the arm's block has its middle at x 6, 2 beside the bone. A quarter turn about z
    // swings it to 2 above the bone, at 4, 2, so the whole reaches 4.5 and 2.5. The other block
    // stays and gives the low corner.
    NodeAt("Limb/Arm")->SetLocalEulerAngles({0, 0, 90});
    const Ref<Mesh> posed = Mesh::Create({});
    At<SkinnedMeshRenderer>("Limb")->BakeMesh(*posed);

    EXPECT_LT(glm::distance(posed->GetBounds().Min(), Vector3(-0.5f)), 1e-4f);
    EXPECT_LT(glm::distance(posed->GetBounds().Max(), {4.5f, 2.5f, 0.5f}), 1e-4f);
}

TEST_F(ModelTest, CopiesOfAPartAreNamedForTheirPlaceAndKeepTheirAxes) {
    Provide("models/cart.yaml", R"(
shapes:
  - group scale 2:
      - part Wheel at 1 0 3 mirror x mirror z:
          - block red 1 1 1 at 1 0 0
  - point Seat at 0 0 1 ring 4 y
)");
    StartScene("[{name: Cart, components: {Model: cart}}]");

    // This copy is mirrored in both x and z: 1, 0, 3 doubled by the group and negated gives -2, 0,
    // -6.
    const Ref<Node> wheel = NodeAt("Cart/WheelBL");
    EXPECT_TRUE(Approximately(wheel->LocalPosition(), {-2, 0, -6}));
    // Scale and mirroring go into the position and the mesh, not into the node's scale, so code
    // that turns a wheel finds the same axes on all copies.
    EXPECT_TRUE(Approximately(wheel->LocalScale(), Vector3(1)));
    EXPECT_LT(Angle(wheel->LocalRotation(), Quaternion()), 0.1f);
    EXPECT_TRUE(Approximately(wheel->Find<MeshRenderer>()->mesh->GetBounds().center, {-2, 0, 0}));

    // Four in a ring are a quarter turn apart, so the second faces right. A point gives a node but
    // no renderer.
    EXPECT_TRUE(Approximately(NodeAt("Cart/Seat2")->Forward(), axis::right));
    EXPECT_FALSE(At<MeshRenderer>("Cart/Seat2"));
}

TEST_F(ModelTest, ColoursReachSubModelsAndEqualVariantsShareAMesh) {
    Provide("models/tile.yaml", R"(
colors: {face: red, trim: white}
shapes: [block face 1 1 1 clean, block trim 1 1 1]
)");
    // With trim=none the tile's second block is left out, so the last vertex colour belongs to the
    // face, which takes its colour from paint.
    Provide("models/wall.yaml", "{colors: {paint: blue}, shapes: [use tile face=paint trim=none]}");
    StartScene(R"(
- {name: Plain, components: {Model: wall}}
- {name: Black, components: {Model: {model: wall, colors: {paint: "#000000"}}}}
- {name: Again, components: {Model: {model: wall, colors: {paint: "#000000"}}}}
- {name: Faded, components: {Model: {model: wall, colors: {blue: white}}}}
)");

    EXPECT_EQ(MeshAt("Plain").colors.back().ToHex(), "#3890F5");
    EXPECT_EQ(MeshAt("Black").colors.back(), Color::black);
    // Faded replaces the named colour blue, not paint, and reaches the tile because paint stands
    // for blue.
    EXPECT_EQ(MeshAt("Faded").colors.back(), Color::white);
    // Compared by address: both must hold the very same mesh, not two equal ones.
    EXPECT_EQ(&MeshAt("Black"), &MeshAt("Again"));
}

TEST_F(ModelTest, OnlyWhatStandsDarkensTowardTheGround) {
    Provide("models/post.yaml", "shapes: [box white 1 2 1 bevel 0]");
    Provide("models/carried.yaml", "{movable: true, shapes: [use post]}");
    StartScene("[{name: A, components: {Model: post}}, {name: B, components: {Model: carried}}]");

    const MeshData& post = MeshAt("A");
    for (std::size_t i = 0; i < post.positions.size(); ++i) {
        // The box stands on the ground with its top at 2, so a height above 1 picks the top
        // corners, which keep full white.
        EXPECT_NEAR(post.colors[i].g, post.positions[i].y > 1 ? 1 : 0.76f, 1e-5f);
        // B uses the same post, so its vertices can be compared by index. It stays white because
        // the outer model is movable, though the post inside it is not.
        EXPECT_EQ(MeshAt("B").colors[i], Color::white);
    }
}

TEST_F(ModelTest, ItsPictureShowsItsMovingPartsToo) {
    Provide("models/mill.yaml", "shapes: [{part Sails at 0 5 0: [block red 1 1 1]}]");
    Provide("sprites/mill.yaml", "{type: ModelSprite, model: mill, size: [32, 32]}");
    StartScene();

    const Ref<Texture> picture = Assets::Load<ModelSprite>("mill")->Region(1).texture;
    // The picture has to be drawn before its pixels are read.
    Graphics::Capture();

    const Pixel middle = picture.As<RenderTexture>()->ReadPixels().At(16, 16);
    // The model's one shape sits in a moving part; without it the middle would show nothing. Red
    // is judged against blue, so shading may change its strength.
    EXPECT_GT(middle.r, 2 * middle.b);
    EXPECT_EQ(middle.a, 255);
}

TEST_F(ModelTest, AMistakeNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"cube red 1", "unknown shape 'cube'"},
        {"box red 1 1 at 0 0 0", "box Colour width height depth: expected a number, found 'at'"},
        {"box red 1 1 1 1", "unknown option '1'"},
        {"box rde 1 1 1", "unknown colour 'rde'"},
        {"patch red 0,0 1,1", "expected 3 points or more"},
        {"patch red 0,0 1,x 2,2", "expected a point, found '1,x'"},
        {"box red 1 1 1 repeat -2 0 0 1", "expected a count"},
        {"box red 1 1 1 mirror w", "expected x, y or z"},
        {"box red 1 1 1: [point A]", "cannot hold other lines"},
        {"group: [point A, point A]", "there already is a part 'A'"},
        {"on Nothing: [point A]", "there is no part or bone 'Nothing'"},
        {"use no/such", "there is no model 'no/such'"},
        {"use items/log tint=red", "has no colour 'tint'"},
        {"use wrong", "uses itself"},
    };
    StartScene();

    for (const auto& [line, message] : cases) {
        Provide("models/wrong.yaml", "shapes:\n  - box red 1 1 1\n  - " + line);
        // Each pass puts other text under the same name, so the app starts over before loading it.
        Restart();

        try {
            Assets::Load<Blueprint>("wrong")->Bake();
            // Does not end the test, so the remaining lines are still tried.
            ADD_FAILURE() << line << " was accepted";
        } catch (const DataError& error) {
            const std::string text = error.what();
            EXPECT_TRUE(text.starts_with("content/models/wrong.yaml:3: ")) << text;
            EXPECT_NE(text.find(message), std::string::npos) << text;
        }
    }
}

} // namespace
} // namespace engine
