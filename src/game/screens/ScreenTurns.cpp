/*
 * Decides from one table when each kind of screen event may begin. MayShow finds the row of a turn
 * and asks IsUp about each holder in it, and IsUp reads the live state from the popups, services
 * and sequences, so no answer is stored here. ShowInTurn builds on this: it waits out a delay,
 * then waits until MayShow agrees, then opens the popup.
 */
#include "game/screens/ScreenTurns.h"

#include "framework/screens/UIManager.h"
#include "framework/user/User.h"
#include "framework/user/UserSession.h"
#include "game/buildings/stations/Terminus.h"
#include "game/guidance/CameraGuideHelper.h"
#include "game/progression/levels/UpgradesLevelService.h"
#include "game/stage/OpenBuildingsSequenceController.h"
#include "game/tutorials/screens/FocusFadeTutor.h"
#include "sdk/rewards/ZorvanKitRiiPopup.h"

namespace game {
namespace {

/// Each kind that waits, what it waits for, and why.
std::vector<ScreenTurns::Rule> MakeRules() {
    using enum Holder;
    // A level-up waits for LevelUpSequence and not for LevelUpDue, because its own pending state
    // makes LevelUpDue true and it would wait for itself. Of each row, MayShow reads the list of
    // holders alone; the kept-up holder and the reason do not change its answer.
    return {
        {Turn::LevelUp,
         {GuideCamera, UnlockStep, LevelUpSequence, Popup, RewardOffer, StageAway},
         {},
         "The camera's move and the unlock step come first, and one level-up at a time. Any "
         "popup is closed first, or the cards would lie under it, but for the upgrades list: "
         "they borrow the screen from it and give it back. A lesson's darkening lets it "
         "through, since the cards are drawn above the darkening. They are offered in play "
         "only: not before the game runs, nor after a loss or once the player has boarded for "
         "the next stage, where they would be taken away unpicked."},
        {Turn::TimedPopup,
         {Popup, LevelUpDue, RewardOffer, Darkening},
         {},
         "One popup at a time, and the cards of a level-up on its way come first. Under a "
         "lesson's darkening it could not be closed, so it waits for the lesson."},
        {Turn::BuildingCard,
         {GuideCamera, UnlockStep, Popup, LevelUpDue, RewardOffer, Darkening},
         {},
         "It follows the camera back from what the unlock step opened; then it takes its turn "
         "as a timed popup does, each building's card after the other."},
        {Turn::StandStillOffer,
         {Popup, LevelUpDue, RewardOffer, Darkening},
         {},
         "As a timed popup; another popup, or this one for another pickup, is closed first."},
        {Turn::UpgradesLesson,
         {Popup, LevelUpDue, RewardOffer},
         {},
         "The shop's own experience may bring a level-up, whose cards come first, and an open "
         "popup is closed first: all of it before the lesson darkens the screen, which takes "
         "the touch they need. The upgrades list itself is no obstacle."},
        {Turn::LessonList,
         {LevelUpDue},
         Darkening,
         "Under its darkening it waits for a level-up alone, which ends by itself or with a "
         "card touched above the darkening."},
        {Turn::CameraLesson,
         {GuideCamera, UnlockStep, LevelUpDue, Popup, RewardOffer, Darkening},
         {},
         "It moves the camera and stops the player: not while another move holds it or is "
         "about to, and not under a screen the player reads, Settings included."},
        {Turn::ExperienceGain,
         {Popup, RewardOffer},
         {},
         "Its icons and its count fly over play, not over a screen that covers it."},
        {Turn::Delivery,
         {GuideCamera, UnlockStep, LevelUpSequence},
         {},
         "It is the guide camera's lock: not while another move holds the camera, the unlock "
         "step runs or a level-up has the screen."},
        {Turn::FishingCast,
         {LevelUpDue},
         {},
         "A level-up on its way comes first: its cards take the screen, and the catch would "
         "go on under them."},
        {Turn::FailScreen, {}, {}, "It answers the loss, over whatever is open."},
    };
}

// The table is built once and never changes, so the spans and references handed out stay valid
// while the program runs. It is filled during static initialization, so initializers in other
// source files must not rely on it.
const std::vector<ScreenTurns::Rule> rules = MakeRules();

bool IsLevelUpDue() {
    const Ref<UpgradesLevelService> levels = UpgradesLevelService::Get();
    return levels && levels->IsLevelUpPending();
}

/// The game does not run, or the player has boarded to leave the stage.
bool IsStageAway() {
    const Ref<UserSession> session = User::GetSession();
    // A missing session counts as away, whereas a missing level service or darkening screen counts
    // as not up. The null test has to come before the call on the session.
    return !session || !session->IsRunning() || Terminus::IsLeaving();
}

bool IsDarkened() {
    const Ref<FocusFadeTutor> darkness = UIManager::GetModule<FocusFadeTutor>();
    return darkness && darkness->IsShown();
}

} // namespace

std::span<const ScreenTurns::Rule> ScreenTurns::Rules() {
    return rules;
}

const ScreenTurns::Rule& ScreenTurns::RuleOf(Turn turn) {
    // The result is dereferenced without a check, so each Turn needs a row in MakeRules; a new one
    // must be added there together with the enum value. With two rows for one turn, the first
    // would count.
    return *std::ranges::find(rules, turn, &Rule::turn);
}

bool ScreenTurns::IsUp(Holder holder, const UIScreen* asking) {
    using enum Holder;
    switch (holder) {
    case Popup:
        // Popup is the one holder for which the asking screen matters: a popup that is open itself
        // does not block its own turn.
        return UIManager::IsPopupShown(asking);
    case LevelUpSequence:
        return *UpgradesLevelService::levelupSequenceRunning;
    case LevelUpDue:
        return IsLevelUpDue();
    case UnlockStep:
        return *OpenBuildingsSequenceController::anySequenceIsRunning;
    case GuideCamera:
        return *CameraGuideHelper::isRunning;
    case Darkening:
        return IsDarkened();
    case RewardOffer:
        return sdk::ZorvanKitRiiPopup::IsFullViewShown();
    case StageAway:
        return IsStageAway();
    }
    // Each Holder has returned by now. Without a default case, a compiler can warn when a new one
    // is not handled.
    return false;
}

bool ScreenTurns::MayShow(Turn turn, const UIScreen* asking) {
    const auto isUp = [asking](Holder holder) { return IsUp(holder, asking); };
    // An empty list blocks nothing, so FailScreen may show at once. For LessonList an open popup
    // is no obstacle, but a pending level-up is.
    return std::ranges::none_of(RuleOf(turn).waitsFor, isUp);
}

// A turn that keeps a darkening up must not wait for a holder that gives true here, since the
// player could not end it and the wait would go on. LessonList keeps to this by waiting for
// LevelUpDue alone.
bool ScreenTurns::NeedsATouchUnderTheDarkening(Holder holder) {
    // The reward offer's full view and the level-up's cards are drawn above it; the camera and the
    // unlock step end by themselves.
    return holder == Holder::Popup;
}

Routine ScreenTurns::ShowInTurn(Ref<UIScreen> popup, float realSeconds, Turn turn) {
    co_await RealSeconds(realSeconds);
    // The condition is tested again over later frames, so the lambda holds its own reference to
    // the popup.
    co_await Until([popup, turn] { return MayShow(turn, popup.Get()); });
    // MayShow left this popup out, so it may have been opened by other means during the wait.
    if (!popup->IsShown()) {
        popup->Show();
    }
}

} // namespace game
