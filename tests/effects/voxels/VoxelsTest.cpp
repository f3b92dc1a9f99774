/*
 * Builds voxels from a cube's mesh and checks where they lie, what clearing them destroys, and
 * when a body part made of them counts as lost. The generator makes the voxels and keeps them in a
 * list; the character's body parts refer to them by their index in that list. Generation therefore
 * comes first in each test, before anything is detached, cleared or hit.
 */
#include "effects/voxels/VoxelCharacter.h"
#include "support/AppTest.h"

namespace effects {
namespace {

/// A unit cube, twice its size, turned into voxels of a tenth of a unit.
class VoxelsTest : public testing_support::AppTest {
protected:
    // The mesh and the template must be in place before a test generates voxels. At a scale of 2
    // the unit cube reaches 1 from its centre along each axis.
    void SetUp() override {
        StartScene();
        cube = Node::Create("Cube");
        cube->SetPosition({3, 1, -2});
        cube->SetLocalScale(2);
        generator = cube->AddComponent<VoxelMeshGenerator>();
        generator->inputMesh = cube->AddComponent<MeshRenderer>();
        generator->inputMesh->mesh = Mesh::Cube();
        generator->voxelTemplate = LoadTemplate("gallery/voxel");
        generator->voxelSize = 0.1f;
    }

    Ref<Node> cube;
    Ref<VoxelMeshGenerator> generator;
};

// Two voxels along each of three axes make 2 * 2 * 2 = 8, each offset by 1 or -1 on every axis
// from the cube's centre. The voxels become children of the cube, yet their bounds keep the size
// of 0.1 rather than doubling with its scale.
TEST_F(VoxelsTest, AGridOfDensityOneHasAVoxelAtEachCornerOfTheBounds) {
    generator->GenerateVoxelsGrid();
    ASSERT_EQ(generator->voxels.size(), 8U);

    for (const VoxelMeshGenerator::Voxel& voxel : generator->voxels) {
        const Vector3 offset = voxel.voxelObject->Position() - cube->Position();
        for (const float along : {offset.x, offset.y, offset.z}) {
            EXPECT_NEAR(std::abs(along), 1, 0.0001f);
        }
        EXPECT_EQ(voxel.voxelObject->Parent(), cube);
        EXPECT_NEAR(voxel.voxelBounds.size.x, 0.1f, 0.0001f);
    }
}

// Breaking off is imitated by hand: the node loses its parent, and its entry lets go of it and is
// marked disabled. Clearing then empties both lists and destroys the nodes that entries still
// hold, which the references show by turning false.
TEST_F(VoxelsTest, ClearingSparesTheVoxelsThatBrokeOff) {
    generator->GenerateVertexVoxels();
    ASSERT_EQ(generator->voxels.size(), 8U);
    EXPECT_EQ(generator->vertsIndex.size(), 8U);
    EXPECT_TRUE(Logged("voxels count: 8"));

    const Ref<Node> fallen = generator->voxels[3].voxelObject;
    fallen->SetParent({});
    generator->voxels[3].voxelObject = {};
    generator->voxels[3].disabled = true;
    const Ref<Node> attached = generator->voxels[4].voxelObject;

    generator->ClearVoxels();
    EXPECT_TRUE(fallen);
    EXPECT_FALSE(attached);
    EXPECT_TRUE(generator->voxels.empty());
    EXPECT_TRUE(generator->vertsIndex.empty());
}

TEST_F(VoxelsTest, APartIsLostOnlyByAHitThatTookItsVoxels) {
    generator->GenerateVertexVoxels();
    // The cube stays inactive while the character is added and given its parts, since the voxels
    // of each part are counted when it becomes active.
    cube->SetActive(false);
    const Ref<VoxelCharacter> character = cube->AddComponent<VoxelCharacter>();
    std::vector<VoxelCharacter::VoxelBodyType> lost;
    character->onVoxelBodyPartDestroyed.Add(
        this, [&](VoxelCharacter::VoxelBodyType part) { lost.push_back(part); });

    // The head lists voxel 0 twice, and the body shares it.
    using enum VoxelCharacter::VoxelBodyType;
    character->voxelBodyParts = {{.bodyType = Head, .voxelsIds = {0, 0}},
                                 {.bodyType = body, .voxelsIds = {0, 1}},
                                 {.bodyType = LeftLeg}};
    cube->SetActive(true);
    // Voxel 0 is listed twice but counts once; otherwise a single hit could not bring the head
    // down to zero.
    ASSERT_EQ(character->voxelBodyParts[0].voxelsCount, 1);

    const Vector3 first = generator->voxels[0].voxelObject->Position();
    character->HitVoxels(first + Vector3(10, 0, 0), 0.45f);
    EXPECT_TRUE(lost.empty()) << "a miss loses nothing, not even the part without voxels";

    // The corners are 2 apart, so a reach of 0.45 takes voxel 0 alone. The head falls from 1 to 0
    // and is reported, while the body falls from 2 to 1 and is not.
    character->HitVoxels(first, 0.45f);
    EXPECT_EQ(lost, std::vector{Head});
    EXPECT_EQ(character->voxelBodyParts[1].voxelsCount, 1);

    // Voxel 1 was the body's last. The head is not reported again, and the left leg, which had no
    // voxels to lose, is still not reported.
    character->HitVoxels(generator->voxels[1].voxelObject->Position(), 0.45f);
    EXPECT_EQ(lost, (std::vector{Head, body}));
    EXPECT_TRUE(generator->voxels[1].disabled);
}

} // namespace
} // namespace effects
