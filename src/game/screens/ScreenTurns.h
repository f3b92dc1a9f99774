#pragma once

#include "framework/screens/UIScreen.h"
#include "game/Prelude.h"

#include <optional>
#include <span>
#include <vector>

namespace game {

/// What can hold the screen, or is about to take it.
enum class Holder {
    Popup,           ///< A screen over play that the player closes: the fail screen is one.
    LevelUpSequence, ///< A level-up shows its bar and its cards.
    LevelUpDue,      ///< One shows them, or waits to, or the bar fills towards one.
    UnlockStep,      ///< A step of the building unlock sequence is pending or being shown.
    GuideCamera,     ///< The camera is away from the player.
    Darkening,       ///< A lesson darkens everything but what it lifts above.
    RewardOffer,     ///< The reward offer's full view.
    StageAway,       ///< The game does not run, as before the start or after a loss, or the
                     ///< player has boarded for the next stage.
};

/// What waits for the screen before it shows.
enum class Turn {
    LevelUp,         ///< A level-up's bar and cards.
    TimedPopup,      ///< The rating and the taxes popup, each on its timer.
    BuildingCard,    ///< A building's card after it is first built.
    StandStillOffer, ///< The offer of a pickup the player stands still on.
    UpgradesLesson,  ///< The upgrades lesson, before it darkens the screen.
    LessonList,      ///< The list it opens under its darkening.
    CameraLesson,    ///< A lesson or marker that takes the camera to a place.
    ExperienceGain,  ///< The flying icons and the count of an experience gain.
    Delivery,        ///< The first delivery and its lesson, which take the camera along the way.
    FishingCast,     ///< A cast of the line, and the fishing screen with it.
    FailScreen,      ///< The screen that answers a loss.
};

/// The one place that says who may take the screen: each kind that waits, and what it waits for.
///
/// A thing that has put up a darkening or a panel waits, while it is up, only for what ends by
/// itself or can be touched above it. The promotion box is no kind here: nothing waits for it, and
/// it keeps away while a screen is up.
class ScreenTurns {
public:
    struct Rule {
        Turn turn;
        std::vector<Holder> waitsFor;
        /// What this turn has put up already while it waits, if anything.
        std::optional<Holder> keepsUp;
        const char* why;
    };

    static std::span<const Rule> Rules();
    static const Rule& RuleOf(Turn turn);

    /// Whether it holds the screen now. `asking`, the screen that waits, is left out of the popups.
    static bool IsUp(Holder holder, const UIScreen* asking = nullptr);

    /// Whether nothing that this turn waits for is up.
    static bool MayShow(Turn turn, const UIScreen* asking = nullptr);

    /// Whether the player must touch it to end it, under whatever a lesson has darkened.
    static bool NeedsATouchUnderTheDarkening(Holder holder);

    /// Shows the popup after so many seconds of real time, or later, once its turn has come. One
    /// that is open already by then stays as it is.
    static Routine ShowInTurn(Ref<UIScreen> popup, float realSeconds, Turn turn = Turn::TimedPopup);
};

} // namespace game
