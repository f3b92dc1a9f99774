#pragma once

namespace Nerith::Core {

/// A hired or service figure, which may be told to rest while the player is idle.
class IAssistant {
public:
    virtual ~IAssistant() = default;

    virtual void PauseAssistant() = 0;
    virtual void ResumeAssistant() = 0;
};

} // namespace Nerith::Core
