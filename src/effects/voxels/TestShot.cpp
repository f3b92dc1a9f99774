/*
 * Turns a pointer press into a voxel hit: a ray restricted to one layer finds a collider, the
 * character above it gets HitVoxels, and the character's events call back into ReportPart and
 * ThrowVoxel. The events are hooked up once, on the first frame, for the character found then.
 */
#include "effects/voxels/TestShot.h"

#include "effects/PointerRay.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/types/EnumNames.h"

namespace effects {
namespace {

constexpr float shotRadius = 0.45f;
constexpr float blastForce = 10;
constexpr float blastRadius = 5;

} // namespace

SKERRY_REGISTER(TestShot);

void TestShot::OnFirstFrame() {
    layerMask = LayerMask::Of({"Player"});
    camera = Scenes::Find<Camera>();

    if (const Ref<VoxelCharacter> character = Scenes::Find<VoxelCharacter>()) {
        character->onVoxelBodyPartDestroyed.Add(this, &TestShot::ReportPart);
        character->onVoxelDestroyed.Add(this, &TestShot::ThrowVoxel);
    }
}

void TestShot::OnFrame() {
    if (!Input::WasPointerPressed()) {
        return;
    }

    if (const std::optional<RaycastHit> hit = RaycastPointer(camera, layerMask)) {
        if (const Ref<VoxelCharacter> character = hit->collider->FindInParents<VoxelCharacter>()) {
            character->HitVoxels(hit->point, shotRadius);
        }
    }
}

void TestShot::ReportPart(VoxelCharacter::VoxelBodyType part) {
    Log::Info("{}", EnumName(part));
}

void TestShot::ThrowVoxel(const VoxelMeshGenerator::Voxel& voxel, Vector3 hitPoint) {
    Node& cube = *voxel.voxelObject;
    // The cube leaves the character first, so it no longer follows the body once physics moves it.
    cube.SetParent({});
    cube.Find<BoxCollider>()->SetEnabled(true);
    cube.AddComponent<Rigidbody>()->AddExplosionForce(blastForce, hitPoint, blastRadius);
}

} // namespace effects
