#pragma once

#include "engine/animation/Animator.h"
#include "engine/graphics/LineRenderer.h"
#include "game/Prelude.h"

namespace game {

class FishPlace;

/// The rod, the float and the line between them, and the poses that they and the angler take
/// together. The rod is no part of a skin: it follows the hand of whichever is worn.
class FishingTackle final : public Component {
public:
    static void Describe(Type<FishingTackle>& type);

    /// Takes the rod out, and casts if the spot has an attempt left.
    void TakeOut(Ref<Animator> angler, Ref<FishPlace> place);
    void PutAway();

    void Cast(bool playAnim) const;

    /// How hard the angler strains, from 0 up.
    void SetStrain(float strain) const;
    void ReelIn(bool isCatch) const;

    /// Holds the rod with the line wound in.
    void Rest() const;

private:
    void OnAfterFrame() override;

    void SetLineOut(bool isOut) const;
    void ShowRodParts(bool shown) const;
    void SetEndValue(float value) const;
    void StillFloat() const;
    Routine BobFloat(Ref<FishPlace> place) const;

    Ref<Animator> fishingRodAnim;
    Ref<Animator> floatRod;
    std::vector<Ref<Node>> rodParts; ///< Shown while the line is wound in.
    Ref<LineRenderer> lineRenderer;
    Ref<Node> startLinePosition;
    Ref<Node> endLinePosition;

    Ref<Animator> _angler;
    Ref<Node> _hand;
};

} // namespace game
