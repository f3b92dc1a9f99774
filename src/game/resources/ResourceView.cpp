/*
 * Shows one item in the world and moves it between holders. Timed flights go through `Fly`, which
 * blocks pickup, runs a number from 0 to 1 through a placing function, and ends in `Land`.
 * `DestroyInstance` cuts the links to item and holder, stops the animations and returns the node
 * to its pool, ready for another item. The gap between sounds is shared by all views.
 */
#include "game/resources/ResourceView.h"

#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioHandler.h"
#include "framework/camera/CameraHandler.h"
#include "framework/functions/GraphicFunctions.h"
#include "framework/functions/Utilities.h"
#include "framework/pools/PoolManager.h"
#include "game/resources/ResourceData.h"

namespace game {
namespace {

constexpr float popInSeconds = 0.35f;
constexpr float shrinkSeconds = 0.1f;
constexpr float shortestTravel = 0.00001f;
constexpr float itemSoundRange = 10;

} // namespace

SKERRY_REGISTER(ResourceView);

void ResourceView::Describe(Type<ResourceView>& type) {
    type.Field("isInteractable", &ResourceView::isInteractable);
}

// A view must have its item before its first frame, as `InstantiateView` sees to; one without an
// item removes itself.
void ResourceView::OnFirstFrame() {
    if (!model) {
        Destroy(GetNode());
    }
}

void ResourceView::OnTeardown() {
    moveTween.Kill();
}

void ResourceView::Collect(Ref<IResourcesHolder> holder) {
    if (isInteractable && model) {
        holder->AddResource(model, ResourceMoveType::linear);
    }
}

void ResourceView::SetViewHolder(Ref<IResourcesHolder> holder) {
    if (!model) {
        return;
    }
    // The old holder drops the item but keeps its view, since the view is about to be used by the
    // new holder.
    if (currentHolder) {
        currentHolder->RemoveResource(model, false);
    }
    currentHolder = holder;
}

void ResourceView::DestroyInstance() {
    // Clearing `model` first makes a second call return early, and makes the item's `DestroyView`
    // below see a view that is no longer its own. The local copy keeps the item alive, as its kind
    // names the pool.
    const ResourcePtr item = std::exchange(model, nullptr);
    if (!item) {
        return;
    }

    currentHolder = nullptr;
    KillAnimations();
    if (PoolManager::instance) {
        PoolManager::instance->DisableFast(item->GetData()->GetPrefab()->Name(), GetNode());
    }
    // The next item to get this node from the pool must not inherit a blocked pickup from an
    // interrupted flight.
    isInteractable = true;
    item->DestroyView();
}

void ResourceView::KillAnimations() {
    tween::Kill(GetNode());
    // The flight animates a plain number, not the node, so it is stopped through its own handle.
    moveTween.Kill();
}

void ResourceView::MoveTo(Vector3 position, Quaternion rotation, bool enableInteractable,
                          float time, Callback<> onComplete) {
    // The start pose is fixed here, once. Reading it at every step would measure each step from an
    // already moved item and bend the timing.
    const auto place = [=, this, start = Position(), startRot = GetNode()->Rotation()](
                           float value) { MoveTo(start, startRot, position, rotation, value); };
    Fly(time, {this, place}, enableInteractable, std::move(onComplete));
}

void ResourceView::MoveToCurved(Vector3 position, Quaternion rotation, bool lookAtRotation,
                                bool enableInteractable, float time, Callback<> onComplete) {
    const auto place = [=, this, start = Position(),
                        startRot = GetNode()->Rotation()](float value) {
        const float amplitude = model->GetData()->animationSettings.curveAmplitude;
        PlaceOnCurve(start, startRot, position, rotation, value, amplitude, lookAtRotation);
    };
    Fly(time, {this, place}, enableInteractable, std::move(onComplete));
}

// Also serves as the step of the timed flight, so it must leave `moveTween` alone: stopping it
// here would end the very flight that is calling.
void ResourceView::MoveTo(Vector3 startPos, Quaternion startRot, Vector3 position,
                          Quaternion rotation, float value) {
    GetNode()->SetActive(true);
    GetNode()->SetPose(Lerp(startPos, position, value), Slerp(startRot, rotation, value));
}

void ResourceView::MoveToCurved(Vector3 startPos, Quaternion startRot, Vector3 position,
                                Quaternion rotation, float value, float amplitude,
                                bool lookAtRotation, bool enableInteractable,
                                const Callback<>& onComplete) {
    // Each step takes over from a timed flight that may still run, so that the two do not fight
    // over the pose.
    BeginFlight();
    PlaceOnCurve(startPos, startRot, position, rotation, value, amplitude, lookAtRotation);
    if (value >= 1) {
        Land(enableInteractable, onComplete);
    }
}

void ResourceView::BeginFlight() {
    GetNode()->SetActive(true);
    moveTween.Kill();
    isInteractable = false;
}

void ResourceView::Fly(float time, Callback<float> place, bool enableInteractable,
                       Callback<> onComplete) {
    const auto land = [this, enableInteractable, then = std::move(onComplete)] {
        Land(enableInteractable, then);
    };

    BeginFlight();
    moveTween = tween::Number(0, 1, time, std::move(place)).OnComplete({this, land});
}

void ResourceView::Land(bool enableInteractable, const Callback<>& onComplete) {
    // The callback runs while pickup is still blocked, so the new owner can settle the item first.
    onComplete();
    if (enableInteractable) {
        isInteractable = true;
    }
}

void ResourceView::PlaceOnCurve(Vector3 startPos, Quaternion startRot, Vector3 position,
                                Quaternion rotation, float value, float amplitude,
                                bool lookAtRotation) {
    // The control point is above the middle of the way. Between two points at height 0 with an
    // amplitude of 3 it is at height 3, and the curve itself peaks at 1.5.
    const Vector3 control = (startPos + position) / 2.0f + axis::up * amplitude;
    const Vector3 next =
        GraphicFunctions::GetQuadraticCoordinates(startPos, control, position, value);

    if (lookAtRotation) {
        // Must be measured before the pose is set, since it is the way from the current position
        // to the next. A step too short to have a direction turns toward no rotation instead. The
        // `rotation` passed in is not used in this mode.
        const Vector3 travel = next - Position();
        rotation = glm::length(travel) > shortestTravel ? LookRotation(travel) : Quaternion();
    }
    GetNode()->SetPose(next, Slerp(startRot, rotation, value));
}

void ResourceView::ShrinkAfter(float delay) {
    tween::Scale(GetNode(), 0, shrinkSeconds).SetDelay(delay);
}

void ResourceView::ShowScale() {
    // Off screen the animation is skipped and the scale stays as it is.
    if (Utilities::IsInFrustum(Position(), CameraHandler::MainCamera())) {
        tween::Scale(GetNode(), 1, popInSeconds).From(0).SetEase(tween::Ease::OutBack);
    }
}

void ResourceView::OnResourceTaken() const {
    PlayOneOf(model->GetData()->takeClips);
}

void ResourceView::OnResourceGiven() const {
    PlayOneOf(model->GetData()->giveClips);
}

void ResourceView::PlayOneOf(const std::vector<Ref<AudioClip>>& clips) const {
    // A sound is dropped if it comes within a third of the first clip's length after the last one:
    // with a clip of 0.6 seconds, within 0.2. The check for an empty list must come first, as
    // `front` needs an element.
    if (clips.empty() || Time::Now() - *_lastPlayTime <= clips.front()->Length() / 3) {
        return;
    }

    _lastPlayTime = Time::Now();
    const Ref<AudioClip> clip = clips[Random::Shared().Range(0, static_cast<int>(clips.size()))];
    AudioHandler::PlayClip(clip, 1, Position(), {0, itemSoundRange});
}

} // namespace game
