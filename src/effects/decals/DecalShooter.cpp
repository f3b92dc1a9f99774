/*
 * Turns a pointer press into a decal: a ray from the main camera finds a collider, the collider
 * leads to a mesh renderer, and DecalsManager paints that renderer. Nothing happens without a
 * manager, a hit or a renderer.
 */
#include "effects/decals/DecalShooter.h"

#include "effects/PointerRay.h"
#include "effects/decals/DecalsManager.h"
#include "engine/input/Input.h"
#include "framework/camera/CameraHandler.h"

namespace effects {
namespace {

// The length of the projection box, which starts at the hit point and reaches upwards.
constexpr float shotDepth = 4;

} // namespace

SKERRY_REGISTER(DecalShooter);

void DecalShooter::Describe(Type<DecalShooter>& type) {
    type.Field("decal", &DecalShooter::decal);
    type.Field("hitMask", &DecalShooter::hitMask);
    type.Field("color", &DecalShooter::color);
    type.Field("size", &DecalShooter::size);
}

void DecalShooter::OnFrame() {
    if (!Input::WasPointerPressed() || !DecalsManager::instance) {
        return;
    }

    const std::optional<RaycastHit> hit = RaycastPointer(CameraHandler::MainCamera(), hitMask);
    // The collider may sit on a node below the renderer's, so the search goes up through the
    // parents. A miss ends as a null target too.
    const Ref<MeshRenderer> target = hit ? hit->collider->FindInParents<MeshRenderer>() : nullptr;
    if (!target) {
        return;
    }

    Log::Info("yes");
    DecalsManager::instance->RenderDecal(target, decal, hit->point, LookRotation(axis::up), color,
                                         {size, size}, shotDepth, /*addPadding=*/true,
                                         /*cullBack=*/false, /*subtract=*/false);
}

} // namespace effects
