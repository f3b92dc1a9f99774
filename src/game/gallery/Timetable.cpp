/*
 * Starts one routine on the first frame, which waits out an entry's pause before making its calls.
 * Pauses add up: with 2 and then 3 seconds, calls come at 2 and 5.
 */
#include "game/gallery/Timetable.h"

namespace game {

void Timetable::Entry::Describe(Type<Entry>& type) {
    type.Field("after", &Entry::after);
    type.Field("calls", &Entry::calls);
}

SKERRY_REGISTER(Timetable);

void Timetable::Describe(Type<Timetable>& type) {
    type.Field("entries", &Timetable::_entries).Required();
    type.Field("repeats", &Timetable::_repeats);
    type.Field("onRealTime", &Timetable::_onRealTime);
}

void Timetable::OnFirstFrame() {
    Start(Run());
}

Routine Timetable::Run() {
    // A repeat also waits the first entry's pause again.
    do {
        for (const Entry& entry : _entries) {
            co_await (_onRealTime ? RealSeconds(entry.after) : GameSeconds(entry.after));
            entry.calls();
        }
    } while (_repeats);
}

} // namespace game
