/*
 * Tests what renderers keep apart from drawing: their materials, bounds, normals and trails, and
 * the PNG coding of images. Scenes are built from text, changed through the components and read
 * back at once or after stepped frames, without looking at a picture. The image test needs no
 * scene and therefore no fixture.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "support/AppTest.h"

namespace {

using namespace engine;
using RendererTest = testing_support::AppTest;

TEST_F(RendererTest, AnOwnMaterialIsACopyThatChangesOneSlotOfOneRenderer) {
    Provide("materials/belt.yaml", "{colors: {_Color: '#FF0000'}, textures: {_DecalColorMap: ~}}");
    StartScene("[{name: A, components: {MeshRenderer: {materials: [belt]}}}]");
    const Ref<MeshRenderer> renderer = At<MeshRenderer>("A");
    const Ref<Material> shared = renderer->SharedMaterial();
    // With three parts and one material given, that material serves each slot.
    renderer->OwnMesh()->Edit().subMeshes.resize(3);

    const Ref<Material> own = renderer->OwnMaterial(1);
    own->SetTextureOffset(Material::mainTexture, {0.5f, 0});

    // Asking again gives the same copy, so earlier changes to it are not lost.
    EXPECT_EQ(renderer->OwnMaterial(1), own);
    EXPECT_EQ(renderer->SharedMaterials(), (std::vector{shared, own, shared}));
    EXPECT_EQ(own->GetColor(), (Color{1, 0, 0}));
    // The texture was given as null, yet the property must still count as present on the copy.
    EXPECT_TRUE(own->HasProperty("_DecalColorMap"));
    EXPECT_EQ(own->GetSurface().textureTransform.z, 0.5f);
    EXPECT_EQ(shared->GetSurface().textureTransform.z, 0);
}

TEST_F(RendererTest, BoundsFollowTheNodeAndTheMeshWhileInactive) {
    StartScene(R"(
- name: A
  active: false
  at: [5, 0, 0]
  scale: 2
  components: {MeshRenderer: {mesh: {type: PrimitiveMesh, shape: Cube}}}
)");
    const Ref<MeshRenderer> renderer = At<MeshRenderer>("A");
    // The cube reaches 0.5 from its centre: 5 + 0.5 * 2 = 6 along x.
    EXPECT_EQ(renderer->GetBounds().Max(), Vector3(6, 1, 1));

    renderer->mesh->Edit().positions.front().y = 3;
    // The raised vertex is at 3 * 2 = 6, so an edit of the mesh must reach the bounds without a
    // frame in between.
    EXPECT_EQ(renderer->GetBounds().Max(), Vector3(6, 6, 1));
}

TEST_F(RendererTest, RecalculatedNormalsPointOutOfClockwiseFaces) {
    StartScene();
    const Ref<Mesh> cube = Mesh::Create(Mesh::Cube()->Data());
    cube->RecalculateNormals();

    for (int vertex = 0; vertex < cube->VertexCount(); ++vertex) {
        // A corner is 0.5 out along its face's normal; a normal that pointed inwards would give
        // -0.5.
        EXPECT_FLOAT_EQ(glm::dot(cube->Data().normals[vertex], cube->Data().positions[vertex]),
                        0.5f);
    }
}

TEST_F(RendererTest, ATrailFollowsItsNodeAndFadesWithoutAnyDrawing) {
    StartScene("[{name: A, components: {TrailRenderer: {time: 0.5, startWidth: 0, endWidth: 0}}}]");
    const Ref<TrailRenderer> trail = At<TrailRenderer>("A");
    for (int frame = 0; frame < 60; ++frame) {
        trail->GetNode()->SetPosition({frame, 0, 0});
        Step();
    }
    // The node moves one unit a frame and points last 0.5 seconds, which is 30 frames and so 30
    // units. The zero widths keep the line from adding to that.
    EXPECT_NEAR(trail->GetBounds().size.x, 30, 1.1f);

    trail->emitting = false;
    // Slightly longer than the lifetime, so even the newest point has expired.
    RunFor(0.6f);
    EXPECT_EQ(trail->PointCount(), 0);
}

TEST(ImageTest, APngReadsBackButNotWhenCutShortOrOverTheCap) {
    Image image = Image::Filled({3, 2}, {1, 2, 3, 4});
    image.At(2, 0) = {200, 100, 50, 255};
    const std::string png = image.EncodePng();

    EXPECT_TRUE(Image::Decode(png).value().pixels == image.pixels);
    // The picture has 3 * 2 = 6 pixels, one more than this cap.
    EXPECT_FALSE(Image::Decode(png, 5));
    // The signature and header chunk take 8 + 25 = 33 bytes, so the size can still be read here
    // but the pixels are cut off.
    EXPECT_FALSE(Image::Decode(png.substr(0, 45)));
    EXPECT_FALSE(Image::Decode("not a picture"));
}

} // namespace
