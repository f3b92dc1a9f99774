/*
 * Poses the rod, float and line, and plays their animations in step with the angler's. TakeOut
 * comes first, since it sets the angler and the hand that the rest relies on; Cast, SetStrain,
 * ReelIn and Rest then follow the game, and PutAway ends it. After each frame the rod is set to
 * the hand and the line is drawn between its ends, while BobFloat moves the float on its own.
 */
#include "game/fishing/FishingTackle.h"

#include "game/fishing/FishPlace.h"

namespace game {
namespace {

constexpr std::string_view castState = "Fishing Start";
constexpr std::string_view waitState = "Fishing Idle";
constexpr float poseFadeSeconds = 0.15f;
constexpr float firstBobDelay = 1.5f;

/// One dip of the float and its way back.
struct Bob {
    static Bob Draw(float seconds, float deepest, float mostTilt) {
        constexpr float shallowest = 0.1f;
        Random& random = Random::Shared();
        // The tilt leans either way about x and z, but does not turn about y.
        return {seconds,
                random.Range(shallowest, deepest),
                {random.Range(-mostTilt, mostTilt), 0, random.Range(-mostTilt, mostTilt)}};
    }

    static Bob First() { return Draw(0.7f, 0.35f, 10); }
    static Bob Next() { return Draw(Random::Shared().Range(0.5f, 0.8f), 0.55f, 12); }

    float seconds = 0; ///< Each way.
    float depth = 0;
    Vector3 tilt;
};

} // namespace

SKERRY_REGISTER(FishingTackle);

void FishingTackle::Describe(Type<FishingTackle>& type) {
    type.Field("fishingRodAnim", &FishingTackle::fishingRodAnim).Required();
    type.Field("floatRod", &FishingTackle::floatRod).Required();
    type.Field("rodParts", &FishingTackle::rodParts);
    type.Field("lineRenderer", &FishingTackle::lineRenderer).Required();
    type.Field("startLinePosition", &FishingTackle::startLinePosition).Required();
    type.Field("endLinePosition", &FishingTackle::endLinePosition).Required();
}

void FishingTackle::TakeOut(Ref<Animator> angler, Ref<FishPlace> place) {
    _angler = angler;
    _hand = angler->GetNode()->FindDescendant("HandR");
    GetNode()->SetActive(true);

    _angler->SetFloat("Run", 0);
    // This plays the cast straight away, so the first throw can call Cast(false) and not start the
    // pose again.
    if (place->CurrentCountFish() > 0) {
        Cast(true);
    } else {
        Rest();
    }
    Start(BobFloat(place));
}

void FishingTackle::PutAway() {
    SetLineOut(false);
    StillFloat();
    GetNode()->SetActive(false);
    _angler->CrossFade(_angler->GetBool("Has_items") ? "Movement items" : "Movement",
                       poseFadeSeconds);
}

void FishingTackle::Cast(bool playAnim) const {
    SetLineOut(true);
    SetEndValue(0);
    if (playAnim) {
        for (const Ref<Animator>& animator : {_angler, fishingRodAnim, floatRod}) {
            // A trigger still set from the last ReelIn would end the new cast at once.
            animator->ResetTrigger("Fishing End");
            animator->CrossFade(castState, poseFadeSeconds);
        }
    }
}

void FishingTackle::SetStrain(float strain) const {
    _angler->SetFloat("Fishing Process", strain);
    fishingRodAnim->SetFloat("Fishing Process", strain);
}

void FishingTackle::ReelIn(bool isCatch) const {
    SetLineOut(false);
    // The end value tells the endings apart, 0 for a catch and 1 for a loss, and is set before the
    // trigger that starts them.
    SetEndValue(isCatch ? 0 : 1);
    for (const Ref<Animator>& animator : {_angler, fishingRodAnim, floatRod}) {
        animator->SetTrigger("Fishing End");
    }
}

void FishingTackle::Rest() const {
    SetLineOut(false);
    SetEndValue(0);
    StillFloat();
    _angler->CrossFade(waitState, poseFadeSeconds);
    fishingRodAnim->CrossFade(waitState, poseFadeSeconds);
}

void FishingTackle::OnAfterFrame() {
    // There is no hand before TakeOut. The rod moves first, so that line ends that hang on it are
    // read in their new place.
    if (_hand) {
        fishingRodAnim->GetNode()->SetPose(_hand->Position(), _hand->Rotation());
    }
    lineRenderer->points = {startLinePosition->Position(), endLinePosition->Position()};
}

void FishingTackle::SetLineOut(bool isOut) const {
    floatRod->GetNode()->SetActive(isOut);
    lineRenderer->SetEnabled(isOut);
    ShowRodParts(!isOut);
}

void FishingTackle::ShowRodParts(bool shown) const {
    for (const Ref<Node>& part : rodParts) {
        part->SetActive(shown);
    }
}

void FishingTackle::SetEndValue(float value) const {
    for (const Ref<Animator>& animator : {_angler, fishingRodAnim, floatRod}) {
        animator->SetFloat("Fishing End Value", value);
    }
}

void FishingTackle::StillFloat() const {
    Node* node = floatRod->GetNode();
    tween::Kill(node);
    node->SetLocalPosition({});
    node->SetLocalRotation({});
}

Routine FishingTackle::BobFloat(Ref<FishPlace> place) const {
    co_await Until([place] { return !place || place->CurrentCountFish() > 0; });
    co_await GameSeconds(firstBobDelay);

    Node* node = floatRod->GetNode();
    for (Bob bob = Bob::First();; bob = Bob::Next()) {
        // The last bob's tweens are endless, so they must be killed here, or the next ones would
        // run on top of them.
        StillFloat();
        for (const tween::Tween& motion : {tween::LocalMoveY(node, -bob.depth, bob.seconds),
                                           tween::LocalRotate(node, bob.tilt, bob.seconds)}) {
            motion.SetEase(tween::Ease::InBounce)
                .SetRealTime()
                .SetLoops(tween::endless, tween::LoopType::Yoyo);
        }
        // Down and back takes twice bob.seconds, 1.4 s for the first bob. The tweens run in real
        // time and this wait in game time, so they loop on if it takes longer.
        co_await GameSeconds(2 * bob.seconds);
    }
}

} // namespace game
