// Tests that look at pixels.
#include "engine/graphics/Graphics.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshOutline.h"
#include "engine/graphics/MeshSilhouette.h"
#include "engine/graphics/MeshSprite.h"
#include "engine/graphics/PrimitiveMesh.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Shore.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Water.h"
#include "support/TopDownTest.h"

namespace {

using namespace engine;

constexpr Color pureRed{1, 0, 0};
constexpr Color pureGreen{0, 1, 0};
constexpr Color pureBlue{0, 0, 1};

// Compares alpha as well as the colours, and lets each channel be off by less than 0.025, about 6
// steps of 255. A failure names both colours in hex.
testing::AssertionResult Shows(Pixel pixel, Color expected) {
    const Vector4 difference = glm::abs(pixel.ToColor().ToVector() - expected.ToVector());
    if (glm::all(glm::lessThan(difference, Vector4(0.025f)))) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << pixel.ToColor().ToHex() << " is not " << expected.ToHex();
}

/// Draws rectangles over everything.
struct OverlayPainter final : Object, DrawSource {
    struct Patch {
        Rect rect;
        TriangleBatch style;
    };

    // Adds its patches to the overlay's list and leaves the lists of other views alone, so nothing
    // appears twice.
    void Draw(DrawList& list) override {
        // Two triangles that share the diagonal from the rectangle's minimum to its maximum; the
        // corners below run round the edge in that order.
        constexpr std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
        // Takes a copy of the patch, so that filling in vertices and indices leaves the stored
        // style as the test set it.
        for (auto [rect, batch] : patches) {
            const std::array<FlatVertex, 4> corners{{{{rect.Min(), 0}},
                                                     {{rect.Min().x, rect.Max().y, 0}},
                                                     {{rect.Max(), 0}},
                                                     {{rect.Max().x, rect.Min().y, 0}}}};
            batch.vertices = corners;
            batch.indices = indices;
            if (list.GetView().isOverlay) {
                list.AddTriangles(batch);
            }
        }
    }

    std::vector<Patch> patches;
};

using PictureTest = testing_support::TopDownTest;

TEST_F(PictureTest, SunlitGroundShowsItsColourAndShadeIsCoolAndDeep) {
    const Color grass = *Color::FromHex("#8AD24C");
    AddFloor({}, 20, grass, Material::Default());
    // The roof is 2 wide and hangs 7.5 up, which throws its shadow well clear of itself, to about
    // (-4.5, -4.8), where the camera can see it.
    const Ref<MeshRenderer> roof = AddFloor({0, 7.5f, 0}, 2, pureRed);

    // The grass has no gloss to speak of, seen from here; the shadow falls away from the sun.
    for (const bool isStatic : {false, true}) {
        // The shadow must look the same whether the roof is drawn alone or merged as a static
        // mesh.
        roof->isStatic = isStatic;
        Shoot();
        EXPECT_TRUE(Shows(Ground(5, 5), grass));
        // Grass is about (0.541, 0.824, 0.298). In the shade red keeps about 0.49 of that, green
        // 0.70 and blue 0.73, which is what makes the shade cool.
        EXPECT_TRUE(Shows(Ground(-4.5f, -4.8f), {0.267f, 0.576f, 0.217f}));
    }

    roof->castsShadows = false;
    Shoot();
    // The same spot is lit again, so the darkness above came from the roof's shadow and nothing
    // else.
    EXPECT_TRUE(Shows(Ground(-4.5f, -4.8f), grass));
}

TEST_F(PictureTest, OnlyFrontsAreDrawnEvenOfMirroredMeshes) {
    for (const bool isStatic : {false, true}) {
        // Each round has its own row, so the static pair and the moving pair do not cover each
        // other.
        const float z = isStatic ? 5 : -5;
        const auto mirrored = AddFloor({-5, 0, z}, 2, pureRed);
        const auto turnedOver = AddFloor({5, 0, z}, 2, pureRed);
        // A negative scale on one axis reverses the winding of the triangles. The renderer has to
        // allow for that, or the floor would be culled as a back face.
        mirrored->GetNode()->SetLocalScale({-2, 2, 2});
        // Half a turn about x shows the camera the underside, which must stay undrawn.
        turnedOver->GetNode()->SetEulerAngles({180, 0, 0});
        mirrored->isStatic = turnedOver->isStatic = isStatic;

        Shoot();
        EXPECT_TRUE(Shows(Ground(-5, z), pureRed));
        EXPECT_TRUE(Shows(Ground(5, z), Color::black));
    }
}

TEST_F(PictureTest, TransparentThingsBlendFromFarToNearUnlessOrdered) {
    const Ref<Material> glass = Material::DefaultUnlit();
    // The camera looks down, so the floor at height 2 is the nearer one. It is added first, which
    // shows that depth decides and not the order of creation.
    AddFloor({0, 2, 0}, 4, pureRed.WithAlpha(0.5f), glass);
    const auto lower = AddFloor({0, 1, 0}, 4, pureBlue.WithAlpha(0.5f), glass);

    Shoot();
    // Blue goes over black first, giving 0.5 blue; red at half strength then leaves 0.5 red and
    // 0.25 blue.
    EXPECT_TRUE(Shows(Ground(0, 0), {0.5f, 0, 0.25f}));

    // A higher sorting order beats distance: the lower floor is now blended last, and the two
    // shares swap.
    lower->sortingOrder = 1;
    Shoot();
    EXPECT_TRUE(Shows(Ground(0, 0), {0.25f, 0, 0.5f}));
}

TEST_F(PictureTest, WaterHasFoamShallowsAndOpenSeaAndFollowsNewShores) {
    const Ref<Water> sea = Node::Create("Sea")->AddComponent<Water>();
    const Ref<Shore> island = Node::Create("Island")->AddComponent<Shore>();
    island->AddBeach({{-20, -20}, {-8, -20}, {-8, 20}, {-20, 20}});

    Shoot();
    // The beach ends at x = -8. These points lie right at the shore, 0.8 off it and 13 off it:
    // white foam, then bright shallows, then the darker open sea.
    EXPECT_TRUE(Shows(Ground(-8.02f, 0), Color::white));
    EXPECT_GT(Ground(-7.2f, 0).g, 200);
    EXPECT_LT(Ground(5, 0).r, 130);

    // This place was open sea in the picture before, so foam here shows that a shore added later
    // reaches the water.
    Node::Create("Rock")->AddComponent<Shore>()->AddObstacle({5, 0}, 0.5f);
    Shoot();
    EXPECT_TRUE(Shows(Ground(5, 0), Color::white));

    MaterialProperties block;
    // The property block overrides the colour for this renderer. That the foam turns red ties the
    // white seen above to this property.
    block.colors["_BorderColor"] = pureRed;
    sea->SetPropertyBlock(block);
    Shoot();
    EXPECT_TRUE(Shows(Ground(5, 0), pureRed));
}

TEST_F(PictureTest, BonesAndBlendShapesMoveASkinAsBakingDoes) {
    const auto skin = AddFloor<SkinnedMeshRenderer>({}, 1, pureGreen);
    MeshData& data = skin->OwnMesh()->Edit();
    data.bindPoses.resize(2);
    // All four corners follow bone 1. Bone 0 moves nothing, which is why its entry in the list
    // below can be null.
    data.boneWeights.assign(4, {.bones = {1}});
    data.blendShapes.push_back({"Shift", std::vector(4, Vector3(0, 0, 8))});

    const Ref<Node> bone = Node::Create("Bone");
    bone->SetPosition({5, 0, 0});
    skin->bones = {nullptr, bone};
    // Weights are in percent: half of the shift of 8 is 4 along z, and the bone adds 5 along x, so
    // the floor lands at (5, 4).
    skin->SetBlendShapeWeight(0, 50);

    Shoot();
    EXPECT_TRUE(Shows(Ground(5, 4), pureGreen));
    // Nothing may be left where the skin would lie without its bones and blend shape.
    EXPECT_TRUE(Shows(Ground(0, 0), Color::black));

    const Ref<Mesh> baked = Mesh::Create({});
    skin->BakeMesh(*baked);
    // Baking must give the same movement in the vertices themselves, so the baked bounds are
    // centred where the picture shows the floor.
    EXPECT_TRUE(Approximately(baked->GetBounds().center, Vector3(5, 0, 4)));
}

TEST_F(PictureTest, TheOverlayNeedsNoCameraAndClipsWithinOneCall) {
    _camera->SetEnabled(false);
    OverlayPainter painter;
    // Red comes first in the list but has the higher order, so it lies over blue. Its clip ends at
    // x = 50, and beyond that blue shows although red's rectangle reaches 100.
    painter.patches = {
        {{{0, 0}, {100, 100}}, {.tint = pureRed, .clip = Rect{{0, 0}, {50, 100}}, .order = {1}}},
        {{{0, 0}, {200, 50}}, {.tint = pureBlue}},
    };
    DrawSource::Add(&painter);

    Shoot();
    EXPECT_TRUE(Shows(_picture.At(48, 10), pureRed));
    EXPECT_TRUE(Shows(_picture.At(52, 10), pureBlue));
    // Neither the clip nor the differing tints may split the patches into separate calls.
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
}

TEST_F(PictureTest, ASlicedSpriteKeepsItsBorderAndShowsLaterWrites) {
    const Ref<Texture> frame = Texture::Create(Image::Filled({3, 3}, Pixel::From(pureRed)));
    // Without this, neighbouring pixels of so small a picture would blend and no place would show
    // a pure colour.
    frame->filter = Texture::Filter::Nearest;

    const auto renderer = Node::Create("Sprite")->AddComponent<SpriteRenderer>();
    // Lays the sprite flat, facing the camera above.
    renderer->GetNode()->SetEulerAngles({90, 0, 0});
    renderer->sprite = Sprite::Create(frame);
    renderer->sprite->border = Vector4(1);
    renderer->sprite->pixelsPerUnit = 1;
    renderer->size = {18, 6};
    renderer->isSliced = true;
    Shoot();

    // The middle pixel changes after the texture has already been drawn once, so the new content
    // must replace what the first picture used.
    frame->Write({1, 1}, {1, 1}, std::array{Pixel::From(pureGreen)});
    Shoot();
    // The sprite covers 18 by 6 units with a border of 1, so green runs to x = 8 and red from
    // there to 9. Stretched evenly, the green pixel would end at 3 and this point would be red.
    EXPECT_TRUE(Shows(Ground(7.5f, 0), pureGreen));
    EXPECT_TRUE(Shows(Ground(8.5f, 0), pureRed));
    EXPECT_TRUE(Shows(Ground(0, 3.5f), Color::black));
}

TEST_F(PictureTest, ABakedLineLooksLikeTheLiveOne) {
    const auto line = Node::Create("Line")->AddComponent<LineRenderer>();
    // The repeated point makes a piece of no length, which must not spoil the corner there.
    line->points = {{-5, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 0, 5}};
    line->startWidth = line->endWidth = 2;
    Shoot();
    // The half width is 1 and this point is about 1.13 from the corner, so the join must fill the
    // outer corner and not just round it off.
    EXPECT_TRUE(Shows(Ground(5.8f, -0.8f), Color::white));
    EXPECT_TRUE(Shows(Ground(0, 1.2f), Color::black));

    // A copy is needed, as the next picture replaces _picture.
    const Image live = _picture;
    // The mesh goes into a floor of size 1 at the origin, so that the floor's own transform adds
    // nothing to the baked points.
    line->BakeMesh(*AddFloor({}, 1, Color::white)->OwnMesh(), *_camera, true);
    line->SetEnabled(false);
    Shoot();
    // Every pixel is compared, with no tolerance.
    EXPECT_TRUE(_picture.pixels == live.pixels);
}

TEST_F(PictureTest, AMeshSpriteIsFittedOnATransparentGround) {
    const Ref<MeshSprite> icon = MeshSprite::Create(Mesh::Cube());
    const Ref<RenderTexture> texture = icon->Region(1).texture.As<RenderTexture>();
    Shoot();

    const Image picture = texture->ReadPixels();
    EXPECT_EQ(picture.At(50, 50).a, 255);
    EXPECT_EQ(picture.At(2, 2).a, 0);
    // The count shows that the cube fills a good part of the picture, not just its centre, while
    // the corner checked above stays empty.
    EXPECT_GT(std::ranges::count(picture.pixels, 255, &Pixel::a), 5000);
}

TEST_F(PictureTest, ACameraDrawsIntoATextureInGreys) {
    AddFloor({0, 0, 5}, 4, pureGreen);
    _camera->targetTexture = RenderTexture::Create({20, 20});
    _camera->backgroundColor = Color::clear;
    _camera->grayscale = true;
    // Draws into the texture at once, without taking a picture of the screen.
    _camera->Render();

    const Image picture = _camera->targetTexture->ReadPixels();
    // Pure green becomes grey at green's share of brightness, 0.587, alike in the three channels.
    EXPECT_TRUE(Shows(picture.At(10, 15), {0.587f, 0.587f, 0.587f}));
    // Where nothing is drawn the background keeps its zero alpha, so the grey conversion must not
    // make it opaque.
    EXPECT_TRUE(Shows(picture.At(10, 5), Color::clear));
}

TEST_F(PictureTest, AProjectorPaintsADecalThatTheMeshThenShows) {
    const auto floor = AddFloor({}, 20, pureBlue);
    const Ref<RenderTexture> map = RenderTexture::Create({64, 64});
    floor->OwnMaterial()->SetTexture("_DecalColorMap", map);

    const Ref<Material> projector = Material::Create(Shader::Projector, Blend::Alpha);
    projector->SetColor("_BaseColor", pureRed);
    // Leaves out surfaces that face away from the projector; the second call to paint below
    // depends on it.
    projector->SetKeyword("_BACKFACECULLING", true);
    // Projects from a point along a pitch onto the floor, through a box 2 by 2 wide and 4 deep.
    // The result is kept in the map, which the floor's material then shows.
    const auto paint = [&](Vector3 from, float pitch) {
        map->Paint(
            {floor->mesh, 0, floor->GetNode()->WorldMatrix(), projector->GetSurface(),
             View::Orthographic(from, FromEuler({pitch, 0, 0}), {2, 2}, 0, 4).viewProjection});
    };
    paint({5, 1, 5}, 90);
    // Looks up at the floor from below, so it meets the back of the mesh and must leave no paint.
    paint({-5, -1, 5}, -90);

    Shoot();
    EXPECT_TRUE(Shows(Ground(5, 5), pureRed));
    EXPECT_TRUE(Shows(Ground(5, -5), pureBlue));
    EXPECT_TRUE(Shows(Ground(-5, 5), pureBlue));

    // With this blend the same stroke takes the paint off again, and the floor's own blue returns.
    projector->SetBlend(Blend::Subtractive);
    paint({5, 1, 5}, 90);
    Shoot();
    EXPECT_TRUE(Shows(Ground(5, 5), pureBlue));
}

TEST_F(PictureTest, AnOutlineRingsAMesh) {
    const auto box = AddFloor({}, 4, pureGreen);
    box->mesh = Mesh::Cube();
    // Edits the renderer's own mesh, so the cube that others share keeps its normals.
    MeshData& data = box->OwnMesh()->Edit();
    // Vertices at the same corner now share one direction outwards. With a normal for each face
    // the outline would come apart at the cube's edges.
    data.normals = data.positions;

    const auto outline = box->GetNode()->AddComponent<MeshOutline>();
    outline->color = pureRed;
    outline->width = 640;
    Step();
    Shoot();
    // The box is 4 wide and ends at x = 2: inside it the mesh covers the outline, and just outside
    // the ring shows.
    EXPECT_TRUE(Shows(Ground(1.8f, 0), pureGreen));
    EXPECT_TRUE(Shows(Ground(2.4f, 0), pureRed));

    DestroyNow(outline);
    Shoot();
    EXPECT_TRUE(Shows(Ground(2.4f, 0), Color::black));
}

TEST_F(PictureTest, ASilhouetteShowsOnceWhereSomethingElseHidesTheMeshes) {
    const auto below = AddFloor({}, 12, pureGreen);
    const auto above = AddFloor({0, 1, 0}, 4, pureBlue);
    // The silhouette sits on the lower floor and takes in the upper one as its child.
    above->GetNode()->SetParent(below->GetNode());
    // Covers x from 1 to 7 above both, so at 1.5 it hides two meshes and at 4 just one.
    AddFloor({4, 3, 0}, 6, pureRed);

    const auto silhouette = below->GetNode()->AddComponent<MeshSilhouette>();
    silhouette->color = Color::white.WithAlpha(0.5f);
    Shoot();

    // Neither mesh shows through the other, and where both are hidden they blend in only once.
    const Color showingThrough{1, 0.5f, 0.5f};
    // White at half strength over red gives (1, 0.5, 0.5). Blending once for each hidden mesh
    // would give (1, 0.75, 0.75) at 1.5. At 0 the child hides its own parent, which must not
    // count.
    const std::array<std::pair<float, Color>, 5> expected{{
        {-4, pureGreen},
        {0, pureBlue},
        {1.5f, showingThrough},
        {4, showingThrough},
        {7.5f, Color::black},
    }};
    for (const auto& [x, color] : expected) {
        EXPECT_TRUE(Shows(Ground(x, 0), color)) << "at " << x;
    }

    DestroyNow(silhouette);
    Shoot();
    EXPECT_TRUE(Shows(Ground(4, 0), pureRed));
}

TEST_F(PictureTest, ASilhouetteLaysItsMeshesInPartOverWhatIsBlendedInFrontOfThem) {
    const auto figure = AddFloor({}, 12, pureGreen);
    AddFloor({4, 3, 0}, 6, pureRed);
    // This blue is fully opaque in colour, but its material blends, so it counts as a blended
    // cover and not as one that hides the figure.
    AddFloor({-3, 2, 0}, 4, pureBlue, Material::DefaultUnlit());
    AddFloor({5, 4, 0}, 1, pureBlue, Material::DefaultUnlit());

    const auto silhouette = figure->GetNode()->AddComponent<MeshSilhouette>();
    silhouette->color = Color::white.WithAlpha(0.5f);

    // Half of the mesh over the blended cover, none over itself, and behind the opaque one only
    // the flat silhouette, over what is blended in front of that too.
    const std::array<std::tuple<float, Color, Color>, 4> expected{{
        {-3, pureBlue, {0, 0.5f, 0.5f}},
        {-5.5f, pureGreen, pureGreen},
        {4, {1, 0.5f, 0.5f}, {1, 0.5f, 0.5f}},
        {5, {0.5f, 0.5f, 1}, {0.5f, 0.5f, 1}},
    }};
    // With 0.5, green and the blue cover at -3 mix to (0, 0.5, 0.5). At 5 the white silhouette at
    // half strength over the small blue floor gives (0.5, 0.5, 1), whatever showThrough is.
    for (const float showThrough : {0.0f, 0.5f}) {
        silhouette->showThrough = showThrough;
        Shoot();
        for (const auto& [x, without, with] : expected) {
            EXPECT_TRUE(Shows(Ground(x, 0), showThrough > 0 ? with : without))
                << "at " << x << " showing " << showThrough;
        }
    }
}

/// Draws rectangles on the world's ground, one unit up, as a canvas in the world does.
struct WorldPainter final : Object, DrawSource {
    struct Patch {
        float left;
        float right;
        TriangleBatch style;
    };

    void Draw(DrawList& list) override {
        constexpr std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
        for (auto [left, right, batch] : patches) {
            const std::array<FlatVertex, 4> corners{
                {{{left, 1, -1}}, {{left, 1, 1}}, {{right, 1, 1}}, {{right, 1, -1}}}};
            batch.vertices = corners;
            batch.indices = indices;
            // The reverse of the overlay painter: these patches belong to the world and are left
            // out of the overlay.
            if (!list.GetView().isOverlay) {
                list.AddTriangles(batch);
            }
        }
    }

    std::vector<Patch> patches;
};

// What shows through is drawn under the interface in the world: the figure in front of a bubble's
// panel, which gives way to it, and the bubble's words over the figure, readable.
TEST_F(PictureTest, AShowThroughStandsInFrontOfABackdropAndUnderTheWordsOnIt) {
    const auto figure = AddFloor({}, 12, pureGreen);
    const auto silhouette = figure->GetNode()->AddComponent<MeshSilhouette>();
    silhouette->color = Color::white.WithAlpha(0.7f);
    // At full strength the figure replaces what it is laid over, so the pure colours below tell
    // which layer is on top.
    silhouette->showThrough = 1;

    WorldPainter painter;
    const DrawOrder interface{DrawOrder::interface};
    // The figure reaches from -6 to 6. The blue panel runs from -8 to -2, so it is bare at -7 and
    // meets the figure at -3; the red patch stands for the words. Neither tests depth, so order
    // alone decides.
    painter.patches = {
        {-8, -2, {.tint = pureBlue, .testsDepth = false, .isBackdrop = true, .order = interface}},
        {2, 4, {.tint = pureRed, .testsDepth = false, .order = interface}},
    };
    DrawSource::Add(&painter);

    Shoot();
    EXPECT_TRUE(Shows(Ground(-7, 0), pureBlue));
    EXPECT_TRUE(Shows(Ground(-3, 0), pureGreen));
    EXPECT_TRUE(Shows(Ground(3, 0), pureRed));

    // A panel that is no backdrop covers it.
    painter.patches[0].style.isBackdrop = false;
    Shoot();
    EXPECT_TRUE(Shows(Ground(-3, 0), pureBlue));
}

TEST_F(PictureTest, FiveHundredItemsAreOneCallAPassAtAnyScreenSize) {
    for (int item = 0; item < 500; ++item) {
        // The colours differ from item to item, which must not split the call.
        const Color color{static_cast<float>(item) / 500, 1, 1};
        // Puts the cubes on 50 places, ten on each, so overlapping must not cost extra calls
        // either.
        AddFloor({item % 10, 1, item / 100}, 1, color, Material::Default())->mesh = Mesh::Cube();
    }

    for (const Vector2Int& size : {Vector2Int(200), Vector2Int(0), Vector2Int(300, 7)}) {
        Screen::Set(size);
        Shoot();
        // A screen of size 0 still gives a picture of one pixel, and the frame is drawn as usual.
        EXPECT_EQ(_picture.size, glm::max(size, 1));
        // One call for the picture and one for the shadows. Each holds 500 cubes of 12 triangles,
        // 12000 in all.
        EXPECT_EQ(Graphics::Stats().drawCalls, 2);
        EXPECT_EQ(Graphics::Stats().triangles, 2 * 500 * 12);
    }
}

} // namespace
