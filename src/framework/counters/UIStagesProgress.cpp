/*
 * Shows the stages of the current league as a row of points, filled up to the current one, which
 * can pulse, with skins for this league and the next. InitializeUI must come first, since it has
 * CalculateLeagues set the level that ProgressTo works from. ProgressTo completes that point and
 * schedules the pulse of the next, but leaves the level as it is. MarkCurrent starts a pulse and
 * MarkComplete ends it.
 */
#include "framework/counters/UIStagesProgress.h"

#include "engine/ui/Layout.h"
#include "engine/ui/UiTweens.h"

#include <numeric>

namespace Nerith::Core {
namespace {

constexpr float currentPulseSeconds = 0.3f;
constexpr float nextPulseSeconds = 0.6f;
constexpr float dimmestPulse = 0.5f;
constexpr float pointSwell = 1.1f;
constexpr float completeFadeSeconds = 0.35f;
constexpr float completeFadeDelay = 0.5f;
constexpr float nextPointDelay = 1;

} // namespace

SKERRY_REGISTER(UIStagesProgress);

void UIStagesProgress::Describe(Type<UIStagesProgress>& type) {
    type.Base<UIScreen>();
    type.Field("levelsPointsFill", &UIStagesProgress::levelsPointsFill).Required();
    type.Field("labels", &UIStagesProgress::labels);
    type.Field("levelText", &UIStagesProgress::levelText).Required();
    type.Field("layout", &UIStagesProgress::layout).Required();
    type.Field("hightlightCurrent", &UIStagesProgress::hightlightCurrent);
    type.Field("stagesInLeague", &UIStagesProgress::stagesInLeague).Required();
    type.Field("currentSprite", &UIStagesProgress::currentSprite);
    type.Field("completeSprite", &UIStagesProgress::completeSprite);
    type.Field("currentSkin", &UIStagesProgress::currentSkin).Required();
    type.Field("nextSkin", &UIStagesProgress::nextSkin).Required();
    type.Field("stageSkins", &UIStagesProgress::stageSkins).Required();
    type.Operation("InitializeUI", &UIStagesProgress::InitializeUI);
    type.Operation("ProgressTo", &UIStagesProgress::ProgressTo);
    type.Operation("ShowLabelAt", &UIStagesProgress::ShowLabelAt);
}

// Takes whole leagues off the stage until the rest fits in one; past the end of the list the last
// size repeats. With sizes 3 and 5, stage 10 becomes 7, then 2: the second point of league 2,
// counted from 0. A size below 1 counts as 1, or the loop might never end, and the list must not
// be empty.
UIStagesProgress::Place UIStagesProgress::PlaceOf(int stage) const {
    const auto sizeOf = [this](std::size_t index) {
        return std::max(stagesInLeague[std::min(index, stagesInLeague.size() - 1)], 1);
    };

    Place place{.level = std::max(stage, 1), .leagueSize = sizeOf(0)};
    while (place.leagueSize < place.level) {
        place.level -= place.leagueSize;
        place.leagueSize = sizeOf(++place.league);
    }
    return place;
}

void UIStagesProgress::CalculateLeagues(int currentLevel) {
    const Place place = PlaceOf(currentLevel + 1);
    const int skinCount = static_cast<int>(stageSkins.size());
    level = place.level;
    loops = place.league / skinCount;
    league = place.league % skinCount;

    // The numbers start at the stage of the first point. Stage 10 at point 2 comes in as
    // currentLevel 9, so 9 - 2 + 2 = 9, and a league of 5 holds 9 to 13.
    LevelNumbersInCurrentLeague.resize(place.leagueSize);
    std::iota(LevelNumbersInCurrentLeague.begin(), LevelNumbersInCurrentLeague.end(),
              currentLevel - level + 2);

    for (int point = 1; point <= std::ssize(levelsPointsFill); ++point) {
        PointOf(point)->GetNode()->SetActive(point <= place.leagueSize);
    }
}

void UIStagesProgress::InitializeUI(int currentLevel, const std::string& labelText) {
    // A mark still waiting from ProgressTo would otherwise start a pulse after the reset.
    _pendingMark.Kill();
    for (const Ref<UiImage>& fill : levelsPointsFill) {
        MarkComplete(fill);
        fill->GetNode()->SetActive(true);
    }

    levelText->SetText(labelText);
    CalculateLeagues(currentLevel);
    currentSkin->sprite = stageSkins[league];
    nextSkin->sprite = stageSkins[(league + 1) % stageSkins.size()];

    for (int point = 1; point <= std::ssize(levelsPointsFill); ++point) {
        FillOf(point)->color = Color::white.WithAlpha(point <= level ? 1 : 0);
    }

    if (hightlightCurrent) {
        // The fade swings between the alpha it starts from and 1, so this sets the dim end of the
        // pulse.
        FillOf(level)->color.a = dimmestPulse;
        MarkCurrent(FillOf(level), currentPulseSeconds, tween::Ease::OutSine);
    } else {
        FillOf(level)->GetNode()->SetActive(false);
    }
}

void UIStagesProgress::ProgressTo() {
    MarkComplete(FillOf(level));
    // Delay and fade add up to 0.85 seconds, less than the 1 second before the next point is
    // marked.
    tween::Fade(FillOf(level), 1, completeFadeSeconds).From(0.0f).SetDelay(completeFadeDelay);

    if (level < std::ssize(levelsPointsFill)) {
        currentLevelImage = FillOf(level + 1);
        const auto markNext = [this] {
            MarkCurrent(currentLevelImage, nextPulseSeconds, tween::Ease::InOutSine);
        };
        _pendingMark = tween::AfterRealTime(nextPointDelay, {this, markNext});
    }
}

// A pulse runs on two targets, the image's colour and its parent's scale, and has no end of its
// own, so both are stopped. Alpha is left for the caller to set.
void UIStagesProgress::MarkComplete(Ref<UiImage> fill) const {
    const Ref<Node> point = fill->GetNode()->Parent();
    tween::Kill(fill);
    tween::Kill(point);
    point->SetLocalScale(1);
    fill->sprite = completeSprite;
}

void UIStagesProgress::MarkCurrent(Ref<UiImage> fill, float period, tween::Ease swell) const {
    fill->sprite = currentSprite;
    tween::Fade(fill, 1, period)
        .SetEase(tween::Ease::Linear)
        .SetLoops(tween::endless, tween::LoopType::Yoyo);
    tween::Scale(fill->GetNode()->Parent(), pointSwell, period)
        .SetEase(swell)
        .SetLoops(tween::endless, tween::LoopType::Yoyo);
}

Ref<RectTransform> UIStagesProgress::PointOf(int point) const {
    return RectTransform::Of(*FillOf(point)->GetNode()->Parent());
}

void UIStagesProgress::ShowLabelAt(int labelID, int point, float labelYPos) {
    const Ref<RectTransform> label =
        Instantiate(labels.at(labelID), PointOf(point)->GetNode()->Parent());
    // The new label is a sibling of the point and may shift it, so the layout is rebuilt before
    // the position is read.
    Layout::Rebuild(layout);

    label->GetNode()->SetActive(true);
    label->SetAnchors(PointOf(point)->GetAnchors());
    label->SetAnchoredPosition(PointOf(point)->AnchoredPosition() + Vector2(0, labelYPos));
    instancedLabels.push_back(label);
}

void UIStagesProgress::SetPointSize(int point, Vector2 size) {
    PointOf(point)->SetSize(size);
}

} // namespace Nerith::Core
