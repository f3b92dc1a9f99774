#pragma once

#include "framework/Prelude.h"

namespace Nerith::Core {

/// Spaces out a relay's physics queries.
class QueryPace {
public:
    /// Whether a query may run now, in which case the next must wait `interval` seconds.
    bool Allows(float interval) {
        if (interval <= 0) {
            return true;
        }
        if (_nextTime >= Time::PreciseNow()) {
            return false;
        }
        _nextTime = Time::PreciseNow() + interval;
        return true;
    }

private:
    double _nextTime = 0;
};

} // namespace Nerith::Core
