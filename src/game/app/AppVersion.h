#pragma once

#include "game/Prelude.h"

#include <string>

namespace game {

/// Notes at every save which version of the game made it, so that an update can be told.
class AppVersion final : public Component {
public:
    /// "null" when none has been stored.
    static std::string app_version();

    void SetVersion() const;

private:
    void OnFirstFrame() override;
};

} // namespace game
