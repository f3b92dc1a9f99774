#pragma once

#include "engine/base/Event.h"

#include <string>

namespace engine {

/// Opens web and store addresses outside the game. The host listens, and does the opening.
class Addresses {
public:
    /// Anything but an http, https or store address is refused, with a warning.
    static bool Open(const std::string& address);

    static Event<const std::string&>& OnOpen();
};

} // namespace engine
