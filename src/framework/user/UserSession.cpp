/*
 * Holds the stage's state and moves it between lobby, running, paused, won and failed, raising an
 * event for each change except the return to the lobby. `RunGame` and `PauseGame` check only that
 * the state would change, while resuming, winning, failing and reviving go through `Change`, which
 * demands one particular state first.
 */
#include "framework/user/UserSession.h"

#include "sdk/core/ZKBridgeManager.h"

namespace Nerith::Core {

SKERRY_REGISTER(UserSession);

void UserSession::Describe(Type<UserSession>& type) {
    type.Priority(-10);
    type.Field("sessionState", &UserSession::_sessionState);
    type.Operation("RunGame", &UserSession::RunGame);
    type.Operation("PauseGame", &UserSession::PauseGame);
    type.Operation("ResumeGame", &UserSession::ResumeGame);
    type.Operation("Win", &UserSession::Win);
    type.Operation("Fail", &UserSession::Fail);
    type.Operation("Revive", &UserSession::Revive);
}

// `_gameStarted` stays set from here on, also after `ReturnToLobby`.
void UserSession::RunGame() {
    if (_sessionState != SessionStates::running) {
        _sessionState = SessionStates::running;
        _gameStarted = true;
        onGameRunned();
    }
}

void UserSession::PauseGame() {
    if (_sessionState != SessionStates::paused) {
        _sessionState = SessionStates::paused;
        onGamePaused();
    }
}

void UserSession::ResumeGame() {
    Change(SessionStates::paused, SessionStates::running, onGameResume);
}

void UserSession::Win() {
    Change(SessionStates::running, SessionStates::winned, onGameFinished);
}

void UserSession::Fail() {
    Change(SessionStates::running, SessionStates::failed, onGameFailed);
}

void UserSession::Revive() {
    Change(SessionStates::failed, SessionStates::running, onRevive);
}

void UserSession::ReturnToLobby() {
    _sessionState = SessionStates::lobby;
}

// A repeated call is harmless: a second `Win` finds `winned` instead of `running`, so the event is
// not raised twice.
void UserSession::Change(SessionStates from, SessionStates to, const Event<>& announcement) {
    if (_sessionState == from) {
        _sessionState = to;
        announcement();
    }
}

// The count rises after the event, so listeners still read the number of earlier sessions.
void UserSession::StartSession() {
    onSessionStarted();
    ++*_sessionsLogsCount;
}

void UserSession::ResetEvents() {
    onGameRunned.Clear();
    onGameFinished.Clear();
    onGameFailed.Clear();
    onRevive.Clear();
    onGamePaused.Clear();
    onGameResume.Clear();
}

bool UserSession::InternetConnection() {
    return ZKBridgeManager::IsNetworkReachable();
}

} // namespace Nerith::Core
