#pragma once

#include "framework/Prelude.h"

namespace Nerith::Core {

/// Whether the stage is being played, paused, won or lost. The state changes before its event is
/// raised, and a call that does not suit the present state does nothing.
class UserSession final : public Component {
public:
    enum class SessionStates { lobby, running, paused, winned, failed };

    static void Describe(Type<UserSession>& type);

    /// The number of sessions started so far.
    static int sessionsLogsCount() { return *_sessionsLogsCount; }

    SessionStates sessionState() const { return _sessionState; }
    bool IsRunning() const { return _sessionState == SessionStates::running; }
    bool gameStarted() const { return _gameStarted; }

    /// These two work from any other state, also after a win.
    void RunGame();
    void PauseGame();

    void ResumeGame();
    void Win();
    void Fail();
    void Revive();
    void ReturnToLobby();

    void StartSession();

    /// Drops the listeners of every event but `onSessionStarted`.
    void ResetEvents();

    static bool InternetConnection();

    Event<> onSessionStarted;
    Event<> onGameRunned;
    Event<> onGameFinished;
    Event<> onGameFailed;
    Event<> onRevive;
    Event<> onGamePaused;
    Event<> onGameResume;

private:
    void Change(SessionStates from, SessionStates to, const Event<>& announcement);

    inline static Resettable<int> _sessionsLogsCount;

    SessionStates _sessionState = SessionStates::lobby;
    bool _gameStarted = false;
};

} // namespace Nerith::Core
