/*
 * Checks decal painting: RenderDecal projects a texture onto a mesh and returns the map it painted
 * in the mesh's texture space. The fixture starts a scene with one DecalsManager and keeps a plain
 * white texture and the canvas material, which takes decals. Tests paint strips, cubes or a skin,
 * then read the alpha of the returned map, the colour left on the projector or the memory the
 * manager counts. Strip gives known texture coordinates, so a place on the ground can be matched
 * to a place on the map.
 */
#include "effects/decals/DecalsManager.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "support/AppTest.h"

namespace effects {
namespace {

/// A strip of `quads` squares of a unit each along x, on the ground, its texture coordinates
/// spread over the strip; square k is sub-mesh k.
MeshData Strip(int quads) {
    MeshData data;
    for (int quad = 0; quad < quads; ++quad) {
        // The squares share no vertices: each adds four of its own, and its six indices count from
        // here.
        const auto first = static_cast<std::uint32_t>(data.positions.size());
        for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            const float x = static_cast<float>(quad) + corner.x;
            data.positions.emplace_back(x, 0, corner.y);
            // Of three squares, the middle one covers u from 1/3 to 2/3.
            data.uvs.emplace_back(x / static_cast<float>(quads), corner.y);
        }
        data.subMeshes.push_back({{first, first + 1, first + 2, first, first + 2, first + 3}});
    }
    return data;
}

class DecalsTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        StartScene(R"(
- {name: Painter, components: {DecalsManager: {decalProjector: gallery/paint, subtractiveProjector: gallery/eraser}}}
)");
        // The scene must have started, since its DecalsManager is what sets the instance.
        manager = DecalsManager::instance;
        white = Texture::Create(Image::Filled({4, 4}, Pixel::From(Color::white)), this);
        canvas = Assets::Load<Material>("gallery/canvas");
    }

    /// Straight down onto the ground at `x`, through a box a unit and a half square.
    Ref<RenderTexture> PaintDown(Ref<MeshRenderer> target, float x, Color color = Color::white,
                                 bool addPadding = false) {
        // The box reaches 0.75 to each side of `x`, so painting at 1.5 covers x from 0.75 to 2.25.
        return manager->RenderDecal(target, white, {x, 2, 0.5f},
                                    LookRotation(-axis::up, axis::forward), color, {0.75f, 0.75f},
                                    4, addPadding, false, false);
    }

    Ref<MeshRenderer> Cube(float scale, std::vector<Ref<Material>> materials) {
        const Ref<Node> node = Node::Create("Cube");
        node->SetLocalScale(scale);
        const Ref<MeshRenderer> renderer = node->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::Cube();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }

    /// The opacity of the map at a share of its width, half way up.
    static int AlphaAt(Ref<RenderTexture> map, float across) {
        const Image image = map->ReadPixels();
        return image
            .At(static_cast<int>(across * static_cast<float>(image.size.x)), image.size.y / 2)
            .a;
    }

    Ref<DecalsManager> manager;
    Ref<Texture> white;
    Ref<Material> canvas;
};

TEST_F(DecalsTest, AMapIsSizedByTheObjectWithinItsLimits) {
    struct Case {
        float halfDiagonal;
        int side;
    };
    // The sides fit 256 pixels to a unit, rounded up to a power of two: 1.1 needs 281.6 and gets
    // 512. The last two cases land on the limits, 16 and 4096.
    for (const Case& each : {Case{1.0f, 256}, Case{1.1f, 512}, Case{0.01f, 16}, Case{100, 4096}}) {
        // A unit cube's half diagonal is the square root of 0.75, about 0.866, so this scale gives
        // the cube the half diagonal of the case.
        const float scale = each.halfDiagonal / std::sqrt(0.75f);
        const Ref<RenderTexture> map = manager->RenderDecal(
            Cube(scale, {canvas}), white, {}, {}, Color::white, {1, 1}, 1, false, false, false);
        ASSERT_TRUE(map) << each.halfDiagonal;
        EXPECT_EQ(map->Size(), Vector2Int(each.side)) << each.halfDiagonal;
    }
    // Four bytes a pixel, in millions of bytes: 17105152 pixels make about 68.42.
    EXPECT_FLOAT_EQ(manager->memoryInUsage(),
                    (256 * 256 + 512 * 512 + 16 * 16 + 4096 * 4096) * 4 / 1e6f);
}

TEST_F(DecalsTest, OnlyTheDecalableSlotsArePainted) {
    const Ref<Node> node = Node::Create("Strip");
    const Ref<MeshRenderer> strip = node->AddComponent<MeshRenderer>();
    strip->mesh = Mesh::Create(Strip(3), this);
    // Slot k dresses sub-mesh k, so the canvas is on the middle square only.
    strip->SetSharedMaterials({Material::Default(), canvas, Material::Default()});

    const Ref<RenderTexture> map = PaintDown(strip, 1.5f);
    ASSERT_TRUE(map);
    // The samples are at the centres of the three squares: 0.5, 1.5 and 2.5 along the strip.
    EXPECT_EQ(AlphaAt(map, 1 / 6.0f), 0);
    EXPECT_EQ(AlphaAt(map, 3 / 6.0f), 255);
    EXPECT_EQ(AlphaAt(map, 5 / 6.0f), 0);
}

TEST_F(DecalsTest, PaddingLaysFourThinnerCoatsUnlessTheColourIsOpaque) {
    const Ref<MeshRenderer> cube = Cube(1, {canvas});
    PaintDown(cube, 0, Color(1, 1, 1, 0.8f), true);
    // The projector keeps the colour of its last coat: 0.8 spread over four coats is 0.2 each. An
    // opaque colour is not divided.
    EXPECT_FLOAT_EQ(manager->decalProjector->GetColor("_BaseColor").a, 0.2f);
    PaintDown(cube, 0, Color::white, true);
    EXPECT_FLOAT_EQ(manager->decalProjector->GetColor("_BaseColor").a, 1);
}

TEST_F(DecalsTest, AMaterialThatHoldsAMapAlreadyIsRefused) {
    const Ref<Material> misconfigured = Material::Create(canvas->GetShader(), Blend::Opaque, this);
    misconfigured->SetTexture("_DecalColorMap", white);

    // The refusal returns no map, logs the reason and leaves the memory count at zero.
    EXPECT_FALSE(PaintDown(Cube(1, {misconfigured}), 0));
    EXPECT_TRUE(Logged("appears to be misconfigured. (Leave the _DecalColorMap null!)."));
    EXPECT_FLOAT_EQ(manager->memoryInUsage(), 0);
}

TEST_F(DecalsTest, ASkinIsPaintedWhereItsBonesHavePosedIt) {
    MeshData data = Strip(1);
    data.boneWeights.assign(data.positions.size(), BoneWeight{});
    data.bindPoses = {Matrix4(1)};

    const Ref<Node> body = Node::Create("Body");
    const Ref<Node> bone = Node::Create("Bone", body);
    // The bind pose is the identity, so moving the bone by 5 carries the square from x 0..1 to x
    // 5..6, while the mesh data stays at rest.
    bone->SetPosition({5, 0, 0});
    const Ref<SkinnedMeshRenderer> skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->mesh = Mesh::Create(std::move(data), this);
    skin->bones = {bone};
    skin->SetSharedMaterials({canvas});

    const Ref<RenderTexture> map = PaintDown(skin, 0.5f);
    ASSERT_TRUE(map);
    // The box covers x from -0.25 to 1.25 and misses the posed square. A map is returned all the
    // same, only with nothing on it.
    EXPECT_EQ(AlphaAt(map, 0.5f), 0) << "the skin has left its place at rest";
    PaintDown(skin, 5.5f);
    // The same map is read again: the second call painted into the one that the first call
    // returned.
    EXPECT_EQ(AlphaAt(map, 0.5f), 255);
}

TEST_F(DecalsTest, TheNextScenesManagerTakesOver) {
    const Ref<MeshRenderer> cube = Cube(1, {canvas});
    PaintDown(cube, 0);

    Scenes::Load("gallery/effects");
    Step(2);
    EXPECT_TRUE(DecalsManager::instance);
    // The old manager went with its scene, so the reference to it now tests as null, while the
    // instance already points to the new one.
    EXPECT_FALSE(manager);
    EXPECT_NE(DecalsManager::instance, manager);
}

} // namespace
} // namespace effects
