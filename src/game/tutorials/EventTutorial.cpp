/*
 * Runs the life of a lesson whose content comes from a derived class. It is armed on the first
 * frame, started by its building's upgrade event, and marked done when `Teach` returns or the
 * lesson is skipped.
 */
#include "game/tutorials/EventTutorial.h"

#include "framework/registry/DiNodeExternal.h"
#include "framework/stages/ILevelLoader.h"
#include "game/screens/ScreenTurns.h"

namespace game {

void EventTutorial::Describe(Type<EventTutorial>& type) {
    type.Field("_startWhenComplete", &EventTutorial::_startWhenComplete).Required();
}

void EventTutorial::OnFirstFrame() {
    if (_done || DiNodeExternal::Get<ILevelInfo>()->loopsCount() != 0 || !IsRelevant()) {
        return;
    }
    SetRandomEventsOn(false);
    _startWhenComplete->onUpgrade.Add(this, &EventTutorial::StartTutorial);
    // The building may already stand, with no further upgrade to wait for. If it is unbuilt, this
    // call does nothing and the listener stays.
    StartTutorial(_startWhenComplete->buildingLevel());
}

void EventTutorial::StartTutorial(int level) {
    if (level > Building::unbuilt) {
        // Removed before the start, so that the next upgrade does not begin the lesson a second
        // time.
        _startWhenComplete->onUpgrade.Remove(this, &EventTutorial::StartTutorial);
        Start(TeachAndFinish());
    }
}

void EventTutorial::SkipTutor() {
    _done = true;
    _startWhenComplete->onUpgrade.Remove(this, &EventTutorial::StartTutorial);
    SetRandomEventsOn(true);
}

Routine EventTutorial::UntilCameraIsFree() {
    constexpr float mostSeconds = 6;
    const float giveUp = Time::Now() + mostSeconds;
    co_await Until(
        [giveUp] { return ScreenTurns::MayShow(Turn::CameraLesson) || Time::Now() >= giveUp; });
}

Routine EventTutorial::TeachAndFinish() {
    co_await Teach();
    _done = true;
    SetRandomEventsOn(true);
}

} // namespace game
