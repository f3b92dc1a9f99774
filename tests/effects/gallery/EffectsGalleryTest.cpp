/*
 * Runs the effects together in the gallery scene, as a player would meet them: equipment, reaching
 * hands, ragdolls, captures, decals, digging and voxels. Each test starts from a freshly loaded
 * scene, finds its objects by their path under Lawn, and drives them by touch or by direct calls.
 * Frames are stepped in between, because much of the work happens in updates. Some tests change
 * the time scale or the layers to show what an effect depends on.
 */
#include "effects/capture/RealtimeCapture.h"
#include "effects/decals/DecalsManager.h"
#include "effects/digging/DeformManager.h"
#include "effects/digging/PlaneDeformer.h"
#include "effects/rigs/AnimatedRagdoll.h"
#include "effects/rigs/Equipmentizer.h"
#include "effects/rigs/IKHandler.h"
#include "effects/voxels/VoxelCharacter.h"
#include "effects/voxels/VoxelSkinnedReader.h"
#include "engine/input/Input.h"
#include "support/AppTest.h"

namespace effects {
namespace {

class EffectsGalleryTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        StartScene("[]");
        Scenes::Load("gallery/effects");
        // The load and the first updates need some frames before a test can rely on the scene.
        Step(5);
    }

    static Vector2 OnScreen(std::string_view path) {
        return Vector2(Camera::Main()->WorldToScreenPoint(NodeAt(path)->Position()));
    }

    static Ref<RenderTexture> Paint(Ref<MeshRenderer> target) {
        // The tests that use this care only about which maps exist, so the projection is left at
        // its defaults.
        return DecalsManager::instance->RenderDecal(target, {}, {}, {}, {}, {1, 1}, 1, false, false,
                                                    false);
    }
};

TEST_F(EffectsGalleryTest, AnItemTakesTheBonesOfItsWearerAndCanBeEquippedAgain) {
    const auto hat = At<SkinnedMeshRenderer>("Lawn/Dressed/Wardrobe/Figure");
    EXPECT_EQ(hat->bones[1], NodeAt("Lawn/Dressed/Figure/Hips"));

    const auto other = At<SkinnedMeshRenderer>("Lawn/Pointing");
    // Equipping twice must end as once does. Bones are matched by name: "Figure" has no namesake
    // on the new wearer, so its slot is null and a warning is logged, while Hips is still matched.
    hat->Find<Equipmentizer>()->Equip(other);
    hat->Find<Equipmentizer>()->Equip(other);
    Step();
    EXPECT_TRUE(Logged("Unable to map bone \"Figure\" to target skeleton."));
    EXPECT_FALSE(hat->bones[0]);
    EXPECT_EQ(hat->bones[1], NodeAt("Lawn/Pointing/Hips"));
}

TEST_F(EffectsGalleryTest, AHandReachesForItsTargetWhileThereIsOne) {
    const Ref<Node> hand = NodeAt("Lawn/Pointing/Hips/Spine/ArmR/HandR");
    // Measured while the coin is there to reach for. Without it the hand has to drop by more than
    // 0.2.
    const float raised = hand->Position().y;

    DestroyNow(NodeAt("Lawn/Coin"));
    Step(2);
    EXPECT_LT(hand->Position().y, raised - 0.2f);

    const auto handler = At<IKHandler>("Lawn/Pointing");
    // With the scale at zero no game time passes, so the weight has to reach zero without it.
    Time::SetScale(0);
    handler->ResetAllWeight(0.1f);
    Step(10);
    EXPECT_EQ(handler->rightHandWeight, 0);
}

TEST_F(EffectsGalleryTest, ARagdollStandsUpOnlyAfterLyingOnTheFloor) {
    const auto ragdoll = At<AnimatedRagdoll>("Lawn/Fainting");
    const Ref<Node> head = NodeAt("Lawn/Fainting/Hips/Spine/Head");
    const Vector3 standing = head->Position();

    // Only the "Floor" layer counts as ground to stand up from. On another layer the body stays
    // down, even after four seconds.
    NodeAt("Lawn/Floor")->SetLayer(Layers::Index("Default"));
    ragdoll->EnableRagdoll();
    RunFor(4);
    EXPECT_TRUE(ragdoll->ragdollEnabled);
    EXPECT_GT(glm::distance(head->Position(), standing), 0.25f);

    NodeAt("Lawn/Floor")->SetLayer(Layers::Index("Floor"));
    // Long enough for the two seconds of lying on the floor and for the return to the standing
    // pose.
    RunFor(2.7f);
    EXPECT_FALSE(ragdoll->ragdollEnabled);
    EXPECT_LT(glm::distance(head->Position(), standing), 0.1f);
}

TEST_F(EffectsGalleryTest, FallingAgainOnlyRestartsTheWaitToStand) {
    const auto ragdoll = At<AnimatedRagdoll>("Lawn/Fainting");
    int falls = 0;
    int risings = 0;
    ragdoll->onRagdollEnabled.Add(this, [&] { ++falls; });
    ragdoll->onRagdollDisabled.Add(this, [&] { ++risings; });

    ragdoll->EnableRagdoll();
    RunFor(1.5f);
    // Falling while already down raises no second event but starts the two seconds again. At 3
    // seconds only 1.5 have passed since, and at 4.5 the body has risen once.
    ragdoll->EnableRagdoll();
    RunFor(1.5f);
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(risings, 0) << "two seconds on the floor have not passed since the second fall";
    RunFor(1.5f);
    EXPECT_EQ(risings, 1);
    EXPECT_TRUE(Logged("play"));
}

TEST_F(EffectsGalleryTest, ACaptureTakesItsHeightFirstAndShowsTheScene) {
    const Vector3 above = NodeAt("Lawn/Canvas")->Position() + axis::up * 2.0f;
    const auto capture = RealtimeCapture::instance;
    // The height comes before the width here: 16, 32 gives an image 32 wide and 16 high.
    const Ref<Texture> photograph = capture->CaptureTexture(above, FromEuler({90, 0, 0}), 16, 32);

    EXPECT_EQ(photograph->Size(), Vector2Int(32, 16));
    // The middle pixel, looking straight down on the canvas from two units above.
    EXPECT_GT(photograph->GetImage().At(16, 8).r, 200);
    EXPECT_FALSE(capture->captureCamera->GetNode()->IsActive());
    // A height of zero gives no texture.
    EXPECT_FALSE(capture->CaptureTexture(above, {}, 0, 32));
}

TEST_F(EffectsGalleryTest, ATapPaintsADecalWhereItLands) {
    Input::Press(OnScreen("Lawn/Canvas"));
    Step(2);

    const auto material = At<MeshRenderer>("Lawn/Canvas")->SharedMaterial();
    const Image map = material->GetTexture("_DecalColorMap").As<RenderTexture>()->ReadPixels();
    EXPECT_EQ(map.At(map.size.x / 2, map.size.y / 2).a, 255);
    // The mark is smaller than the canvas: a quarter of the way in, the map is still untouched.
    EXPECT_EQ(map.At(map.size.x / 4, map.size.y / 4).a, 0);
}

TEST_F(EffectsGalleryTest, DecalMapsOfTheDeadAndThenOfTheLongestUnusedAreDropped) {
    const auto manager = DecalsManager::instance;
    const auto first = At<MeshRenderer>("Lawn/Canvas");
    const auto second = Instantiate(first);
    const auto doomed = Instantiate(first);
    // The sand takes no decals, so no map is made and nothing is added to the count.
    EXPECT_FALSE(Paint(At<MeshRenderer>("Lawn/Sand")));

    const Ref<RenderTexture> kept = Paint(first);
    const Ref<RenderTexture> dropped = Paint(second);
    // The frame in between makes the second painting of `first` later than the use of `second`,
    // which is then the longest unused.
    Step();
    Paint(first);
    Paint(doomed);
    DestroyNow(Ref(doomed->GetNode()));

    // A map of 1024 by 1024 takes about 4.19 million bytes. Without the map of the destroyed
    // object two remain, 8.39 in all, so one more must go to get below 5.
    manager->memoryBudget = 5;
    RunFor(8);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_FLOAT_EQ(manager->memoryInUsage(), 1024 * 1024 * 4 / 1e6f);
    // Losing its map does not bar an object from being painted again.
    EXPECT_TRUE(Paint(second));
}

TEST_F(EffectsGalleryTest, AStillFingerDigsOnceAndWallsThatMeetOpenIntoEachOther) {
    const Ref<Node> sand = NodeAt("Lawn/Sand");
    // A reference to the live mesh data, so the checks below see the dig without fetching it
    // again.
    const MeshData& ground = sand->Find<MeshRenderer>()->mesh->Data();
    const auto isStanding = [](const Ref<Node>& piece) { return piece->IsActive(); };

    Input::Press(OnScreen("Lawn/Sand"));
    Step(20);
    ASSERT_EQ(sand->FindAllInChildren<DeformFiller>().size(), 2U);
    // After twenty frames of holding still the middle is 0.4 down, the depth of a single dig, and
    // the first vertex has not moved.
    EXPECT_NEAR(ground.positions[ground.positions.size() / 2].y, -0.4f, 0.001f);
    EXPECT_EQ(ground.positions.front().y, 0);

    const auto older = sand->FindAllInChildren<DeformFiller>().back();
    EXPECT_TRUE(std::ranges::all_of(older->fillerSegments, isStanding));

    // Released first, so that the held finger does not dig along with the direct hit.
    Input::Release();
    DeformManager::instance->OnHit(sand->TransformPoint({0.7f, 0, 0}));
    for (const auto& wall : {older, sand->FindAllInChildren<DeformFiller>().back()}) {
        const auto standing = std::ranges::count_if(wall->fillerSegments, isStanding);
        // Both walls lose the pieces that stand in the other's dent, but neither is removed as a
        // whole.
        EXPECT_GE(standing, 7);
        EXPECT_LE(standing, 9);
    }
}

TEST_F(EffectsGalleryTest, ABodyPartIsLostOnceWithItsLastVoxel) {
    const auto character = At<VoxelCharacter>("Lawn/Voxel figure");
    std::vector<VoxelCharacter::VoxelBodyPart>& parts = character->voxelBodyParts;
    // One part repeats the first and the other has no voxels at all. The empty one must never be
    // reported as lost.
    parts.push_back(parts.front());
    parts.emplace_back();
    int lost = 0;
    character->onVoxelBodyPartDestroyed.Add(this, [&] { ++lost; });

    // Far above the figure, so nothing is hit.
    character->HitVoxels({0, 50, 0}, 1);
    EXPECT_EQ(lost, 0);

    const Vector3 crown = character->GetNode()->TransformPoint({0, 1.3f, 0});
    character->HitVoxels(crown, 1);
    // The second hit finds the head gone already and must not report it again.
    character->HitVoxels(crown, 1);
    EXPECT_EQ(lost, 2) << "the head, and the part that shares its voxels";
    EXPECT_GT(parts[1].voxelsCount, 0);
}

TEST_F(EffectsGalleryTest, VoxelsFollowTheSkinWhileTheGameIsPaused) {
    const auto generator = At<VoxelMeshGenerator>("Lawn/Voxel figure");
    // Lets the animation leave its first pose before time stops. The pose then holds still, so the
    // voxels and the mesh baked below can be compared.
    RunFor(0.2f);
    Time::SetScale(0);
    Step(30);

    bool isDone = false;
    const auto reader = generator->Find<VoxelSkinnedReader>();
    // The reading runs over several frames and calls back when it is done. It has to finish with
    // the time scale at zero.
    reader->Start(reader->GetVoxelsPositionFromBonesWeights({this, [&] { isDone = true; }}));
    Step(2);
    EXPECT_TRUE(isDone);

    const Ref<Mesh> pose = Mesh::Create({}, this);
    generator->inputSkinnedMesh->BakeMesh(*pose);
    // Without voxels the loop below would pass without checking anything.
    ASSERT_FALSE(generator->voxels.empty());
    for (std::size_t id = 0; id < generator->voxels.size(); ++id) {
        // vertsIndex tells which vertex of the skin each voxel follows.
        ASSERT_LT(glm::distance(generator->voxels[id].voxelObject->LocalPosition(),
                                pose->Data().positions[generator->vertsIndex[id]]),
                  0.001f);
    }
}

TEST_F(EffectsGalleryTest, ACubeGivesVoxelsAtItsCornersOrOverItsSurface) {
    const Ref<Node> node = Node::Create("Cube");
    const auto generator = node->AddComponent<VoxelMeshGenerator>();
    generator->inputMesh = node->AddComponent<MeshRenderer>();
    generator->inputMesh->mesh = Mesh::Cube();
    generator->voxelTemplate = LoadTemplate("gallery/voxel");
    generator->voxelSize = 0.1f;

    generator->GenerateVertexVoxels();
    EXPECT_EQ(generator->voxels.size(), 8U);

    generator->densityX = generator->densityY = generator->densityZ = 3;
    generator->GenerateVoxelsGrid();
    // A density of 3 gives four points on each axis, and 4 * 4 * 4 = 64. Grid voxels follow no
    // vertex, so the index list is empty.
    EXPECT_EQ(generator->voxels.size(), 64U);
    EXPECT_TRUE(generator->vertsIndex.empty());

    generator->CalculateVoxelsGridIntersections();
    // The inner 2 * 2 * 2 voxels are taken away, leaving the 56 at the surface. The eight from the
    // corners are gone as well, or there would be more children.
    EXPECT_EQ(node->ChildCount(), 64 - 8);
}

} // namespace
} // namespace effects
