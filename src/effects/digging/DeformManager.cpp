/*
 * Turns a held pointer into dents: the physics step checks the pointer, casts a ray and passes the
 * hit point to `OnHit`, which digs the planes in reach. One layer mask serves both the ray and the
 * search for planes.
 */
#include "effects/digging/DeformManager.h"

#include "effects/PointerRay.h"
#include "effects/digging/PlaneDeformer.h"
#include "framework/camera/CameraHandler.h"
#include "framework/input/UserInput.h"

namespace effects {
namespace {

constexpr float pixelsBetweenDents = 3;

} // namespace

SKERRY_REGISTER(DeformManager);

void DeformManager::Describe(Type<DeformManager>& type) {
    type.Field("deformRadius", &DeformManager::deformRadius);
    type.Field("deformStrenght", &DeformManager::deformStrenght);
    type.Field("inputLayerMask", &DeformManager::inputLayerMask);
    type.Field("onDeform", &DeformManager::onDeform);
    type.Operation("OnHit", &DeformManager::OnHit);
}

void DeformManager::OnCreate() {
    instance = this;
}

void DeformManager::OnPhysicsStep() {
    HoldAtPosition();
}

void DeformManager::HoldAtPosition() {
    // `lastPosition` changes only on a hit, so slow steps add up: two moves of 2 pixels make 4 and
    // dig, while a finger at rest after a hit digs no deeper.
    if (glm::distance(Input::PointerPosition(), lastPosition) < pixelsBetweenDents ||
        !Input::IsPointerHeld() || UserInput::isTouchHoverUI()) {
        return;
    }

    if (const auto hit = RaycastPointer(CameraHandler::MainCamera(), inputLayerMask)) {
        OnHit(hit->point);
    }
}

void DeformManager::OnHit(Vector3 point) {
    for (const Ref<PlaneDeformer>& plane :
         PlaneDeformer::Around(point, deformRadius, inputLayerMask)) {
        onDeform();
        plane->Deform(point, DeformFiller::Template(), deformRadius, deformStrenght);
    }
    lastPosition = Input::PointerPosition();
}

} // namespace effects
