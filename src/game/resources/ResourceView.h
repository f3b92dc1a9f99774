#pragma once

#include "game/resources/IResourcesHolder.h"

namespace engine {
class AudioClip;
}

namespace game {

/// The pooled world object of one resource: what lies on a pile, flies, and is picked up.
class ResourceView final : public Component, public ICollectable {
public:
    static void Describe(Type<ResourceView>& type);

    void Collect(Ref<IResourcesHolder> holder) override;

    /// Makes the last holder forget the item, and notes the new one, which may be empty.
    void SetViewHolder(Ref<IResourcesHolder> holder);

    /// Parts from the item, and goes back to the pool.
    void DestroyInstance();
    void KillAnimations();

    /// Flights of `time` seconds. The item cannot be picked up during one, nor after it unless
    /// `enableInteractable` says so. With `lookAtRotation` it turns along its path.
    void MoveTo(Vector3 position, Quaternion rotation, bool enableInteractable, float time,
                Callback<> onComplete = {});
    void MoveToCurved(Vector3 position, Quaternion rotation, bool lookAtRotation,
                      bool enableInteractable, float time, Callback<> onComplete = {});

    /// One step of a flight that the caller drives, with `value` from 0 to 1.
    void MoveTo(Vector3 startPos, Quaternion startRot, Vector3 position, Quaternion rotation,
                float value);
    void MoveToCurved(Vector3 startPos, Quaternion startRot, Vector3 position, Quaternion rotation,
                      float value, float amplitude, bool lookAtRotation, bool enableInteractable,
                      const Callback<>& onComplete = {});

    /// Shrinks to nothing, in the tenth of a second after `delay`.
    void ShrinkAfter(float delay);

    /// Pops in, if it is on screen.
    void ShowScale();

    void OnResourceTaken() const;
    void OnResourceGiven() const;

    bool isInteractable = true;
    ResourcePtr model;
    Ref<IResourcesHolder> currentHolder;

private:
    void OnFirstFrame() override;
    void OnTeardown() override;

    void BeginFlight();
    void Fly(float time, Callback<float> place, bool enableInteractable, Callback<> onComplete);
    void Land(bool enableInteractable, const Callback<>& onComplete);
    void PlaceOnCurve(Vector3 startPos, Quaternion startRot, Vector3 position, Quaternion rotation,
                      float value, float amplitude, bool lookAtRotation);
    void PlayOneOf(const std::vector<Ref<AudioClip>>& clips) const;

    /// Shared by all items, so that a burst of them does not grate.
    inline static Resettable<float> _lastPlayTime;

    tween::Tween moveTween;
};

} // namespace game
