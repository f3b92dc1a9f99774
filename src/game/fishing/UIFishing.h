#pragma once

#include "engine/base/Gradient.h"
#include "engine/ui/Ui.h"
#include "framework/screens/UIScreen.h"
#include "game/Prelude.h"

namespace game {

class FishPlace;
class ResourceData;

/// The angler's screen: the gauge whose handle has to reach the fish, the hints to pull and to
/// rest, and the spot's attempts.
class UIFishing final : public UIScreen {
public:
    static void Describe(Type<UIFishing>& type);

    /// An empty place disconnects it.
    void ConnectPlace(Ref<FishPlace> place, int countFish);

    /// A cell is one attempt, and is enabled while that is unused.
    void SetCell(int num, bool enable) const;
    void SetAllCells(int count) const;
    void UpdateUI(int currentAttempts) const;
    void UpdatePlayerFishCount(bool isAnimate) const;

    void RandomTargetFishPosition() const;
    void SetProgressSliderValue(float value) const { sliderProgress->SetValue(value); }
    Ref<RectTransform> GetHandlerRect() const { return sliderProgress->HandleRect(); }
    bool HasReachedFish() const;

    /// These three take the fatigue, from 0 to 1.
    void UpdateProcessTutorialText(float lerp) const;
    void SetColorSlider(float value) const;
    void UpdateFloatShake(float lerp);

    /// Fade the parts that show only while the line is out.
    void ShowOnReloadUI() const { FadeParts(1); }
    void HideOnReloadUI() const { FadeParts(0); }
    void SetEnableTutorialProcess(bool enable) const;
    void ResetValue() const;

    void ShowHoldTutorial() { SetHoldTutorial(true); }
    void HideHoldTutorial() { SetHoldTutorial(false); }

    void Exit();
    void OnRvFishingCollect();

    Ref<RectTransform> targetFish;
    Ref<Node> floatOnBar;
    Event<> OnExit;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void FadeParts(float alpha) const;
    void SetHoldTutorial(bool shown);
    Routine ShakeFloat() const;

    Ref<Node> parentCells;
    Ref<ResourceData> fishResource;
    Ref<TextLabel> playerFishCount;
    Ref<Slider> sliderProgress;
    Gradient _gradient; ///< The fill's colour, by fatigue.
    Ref<TextLabel> textTimer;
    Ref<Node> reward;
    Ref<Node> tutor;
    Ref<FadeGroup> tutorGroup;
    Ref<FadeGroup> tutorialProcessCanvas;
    Ref<RectTransform> tutorialProcessRect;
    Ref<Node> pullImage;
    Ref<Node> restImage;
    std::vector<Ref<FadeGroup>> disableParts;
    Vector3 _floatOnBarStartPosition{0, 122, 0};

    float _powerShake = 0;
    float _speedShake = 1; ///< Seconds of one shake.
    bool _asksToHold = false;
    Ref<FishPlace> _targetFishPlace;
    RoutineHandle _shakeCoroutine;
};

} // namespace game
