#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "framework/screens/UIScreen.h"
#include "game/Prelude.h"

#include <optional>

namespace game {

/// The level badge and the experience bar. At a level-up the badge takes the middle of the screen.
class UIUpgradesLevelBar final : public UIScreen {
public:
    static constexpr float fillSeconds = 0.35f;

    static void Describe(Type<UIUpgradesLevelBar>& type);

    /// `level` is as the player sees it.
    void SetExp(float value, float maxValue, int level, float time);

    /// Flies `count` icons to the bar, fills it, and calls back. The next call cuts that short.
    void UpdateProgressBar(int count, float exp, float maxExp, int level,
                           std::optional<Vector3> sourcePos, Callback<> onComplete);
    bool IsFilling() const { return _updateProgressBarSequence.IsActive(); }

    /// Shows a toast, in which gains that come close together are added up.
    void AddXPValue(float value, Vector3 pos);

    /// The three steps of a level-up.
    void PlayLevelUp();
    void PlayLevelUpFX();
    void PlayLevelUpOut();

    /// Draws it above the other screens.
    void SetOverlay(bool overlay);

    /// Moves the badge across from its corner, by this share of the way to the screen's middle.
    /// The level-up clips drive it, since that middle depends on the width of the screen.
    void FlyToMiddle(float share);

    Ref<RectTransform> GetHandleRect() const { return _slider->HandleRect(); }

private:
    void FlyIcon(Vector3 from) const;
    void ShowToast(Vector3 pos);
    void ShowGainCount(Vector3 pos) const;
    void FlashLevelUpText() const;

    Ref<Slider> _slider;
    Ref<TextLabel> _levelXP;
    Ref<TextLabel> _levelText;
    Ref<TextLabel> _levelUP_TextPopup;
    Ref<Node> _levelRect;
    Ref<Animator> _animator;
    Ref<ParticleSystem> _levelUP_FX;
    Ref<Node> _flight; ///< Between the corner and the medal, which the clips move up and down.
    Ref<Node> _middle; ///< At the middle of the top edge.

    float _flyXPDelay = 0; ///< The game time before which no more icons fly.
    tween::Tween _updateProgressBarSequence;
    float _addxpValue = 0;
    float _addxpTime = 0; ///< The quiet seconds that a toast waits for.
    tween::Tween _pendingToast;
};

} // namespace game
