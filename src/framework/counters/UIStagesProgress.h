#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "framework/screens/UIScreen.h"

namespace Nerith::Core {

/// A row of points, one for each stage of the current league. Points are numbered from 1.
class UIStagesProgress final : public UIScreen {
public:
    static void Describe(Type<UIStagesProgress>& type);

    /// `currentLevel` counts stages from 0. Each call starts afresh.
    void InitializeUI(int currentLevel, const std::string& labelText);

    /// Completes the current point, and a moment later marks the next.
    void ProgressTo();

    void ShowLabelAt(int labelID, int point, float labelYPos = 25);
    void SetPointSize(int point, Vector2 size);

    /// The place in its league of a stage that is counted from 1.
    int GetLevelInLeague(int stage) const { return PlaceOf(stage).level; }

    int loops = 0;
    int league = 0;
    int level = 0;
    std::vector<int> LevelNumbersInCurrentLeague;
    std::vector<Ref<RectTransform>> instancedLabels;

private:
    struct Place {
        int league = 0;
        int level = 0;
        int leagueSize = 1;
    };

    Place PlaceOf(int stage) const;
    void CalculateLeagues(int currentLevel);
    Ref<UiImage> FillOf(int point) const { return levelsPointsFill.at(point - 1); }
    Ref<RectTransform> PointOf(int point) const;
    void MarkComplete(Ref<UiImage> fill) const;
    void MarkCurrent(Ref<UiImage> fill, float period, tween::Ease swell) const;

    /// Each point is its fill's parent.
    std::vector<Ref<UiImage>> levelsPointsFill;
    std::vector<Ref<RectTransform>> labels;
    Ref<TextLabel> levelText;
    Ref<RectTransform> layout;
    bool hightlightCurrent = false;

    /// The last entry holds for all later leagues.
    std::vector<int> stagesInLeague;
    Ref<Sprite> currentSprite;
    Ref<Sprite> completeSprite;
    Ref<UiImage> currentSkin;
    Ref<UiImage> nextSkin;
    std::vector<Ref<Sprite>> stageSkins;
    Ref<UiImage> currentLevelImage;
    tween::Tween _pendingMark;
};

} // namespace Nerith::Core
