#pragma once

#include "game/Prelude.h"

namespace game {

/// Stages a gallery: it makes wired calls one after another, with pauses between them.
class Timetable final : public Component {
public:
    struct Entry {
        static void Describe(Type<Entry>& type);

        float after = 0; ///< Seconds since the entry before.
        Event<> calls;
    };

    static void Describe(Type<Timetable>& type);

private:
    void OnFirstFrame() override;
    Routine Run();

    std::vector<Entry> _entries;
    bool _repeats = false;
    bool _onRealTime = false; ///< Goes on while the game is paused.
};

} // namespace game
