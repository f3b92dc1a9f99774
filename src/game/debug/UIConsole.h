#pragma once

#include "game/Prelude.h"

namespace game {

/// The latest lines of the log at the foot of the screen, newest first.
class UIConsole final : public Component {
public:
    static void Describe(Type<UIConsole>& type);

    void Log(const LogLine& line) const;

    bool hidden = false;

    /// Shared by all consoles, so that it lasts from stage to stage.
    inline static Resettable<std::string> myLog;

private:
    void OnEnable() override { engine::Log::OnLine().Add(this, &UIConsole::Log); }
    void OnDisable() override { engine::Log::OnLine().RemoveAll(this); }
    void OnFrame() override;
};

} // namespace game
