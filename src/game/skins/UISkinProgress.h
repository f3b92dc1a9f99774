#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "framework/screens/UIScreen.h"
#include "game/skins/ISkin.h"

#include <optional>
#include <vector>

namespace game {

/// A bar that fills, step by step, towards the next skin. The progress outlives the run.
class UISkinProgress final : public Nerith::Core::UIScreen {
public:
    /// Where the progress is stored.
    static constexpr std::string_view progressKey = "UISkinProgress";

    static void Describe(Type<UISkinProgress>& type);

    /// Without `startProgress`, starts from the stored progress.
    void InitializeProgress(std::optional<float> startProgress,
                            std::optional<float> progressPerMove, std::vector<Ref<ISkin>> skins,
                            float skinScale);
    bool IsGonnaBeComplete() const;

    /// Over `time` seconds, or at `time` a second when `speedBased`.
    void ProgressNext(float time, bool speedBased);

    float Progress() const { return itemProgressValue; }

    /// Once for each bar that has filled.
    Event<const std::vector<Ref<ISkin>>&> onProgressComplete;

    float progressValue = 0.2f;

private:
    void ShowPercentage(float value) const;
    void OnStepUpdate(float value) const;
    void FinishStep();

    Ref<UiImage> itemIcon;
    Ref<UiImage> itemFill;
    Ref<Slider> itemSliderFill;
    Ref<TextLabel> itemProgress;
    float itemProgressValue = 0;
    std::vector<Ref<ISkin>> currentSkins;
};

} // namespace game
