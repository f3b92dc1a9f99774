/*
 * Takes characters inside by switching their nodes off and listing them, and lets them out through
 * a coroutine. LetOut waits for its turn and a clear door, then places, shows and announces the
 * character. The waiting ones share lastExitTime, which spaces them out.
 */
#include "game/buildings/props/CharacterEnter.h"

#include "engine/particles/ParticleSystem.h"
#include "framework/config/Database.h"
#include "game/characters/Spawning.h"

namespace game {
namespace {

constexpr float secondsBetweenExits = 0.15f;
constexpr float blockedDoorRetry = 0.05f;

} // namespace

SKERRY_REGISTER(CharacterEnter);

void CharacterEnter::Describe(Type<CharacterEnter>& type) {
    type.Field("_enterPoint", &CharacterEnter::_enterPoint).Required();
    type.Field("onCharacterEnter", &CharacterEnter::onCharacterEnter);
    type.Field("onCharacterExit", &CharacterEnter::onCharacterExit);
}

void CharacterEnter::EnterCharacter(Ref<Character> character) {
    Database::PlayEffect("Character_show", character->Position());
    tween::Kill(character->GetNode());
    character->GetNode()->SetActive(false);

    enteredCharacters.push_back(character);
    onCharacterEnter(character);
}

void CharacterEnter::ExitCharacter(Ref<Character> character, bool force) {
    // He leaves the list before the wait, so a second request for him starts nothing.
    if (character && std::erase(enteredCharacters, character) > 0) {
        Start(LetOut(character, force));
    }
}

Routine CharacterEnter::LetOut(Ref<Character> character, bool force) {
    if (!force) {
        co_await Until([this] { return Time::Now() >= lastExitTime; });
        while (IsAnyoneAt(_enterPoint->Position())) {
            co_await GameSeconds(blockedDoorRetry);
        }
    }
    // He may have been destroyed during the wait.
    if (!character) {
        co_return;
    }

    // After an exit at 10.0, the wait above lasts until 10.15. A forced exit sets this too.
    lastExitTime = Time::Now() + secondsBetweenExits;
    // Posed while still inactive, so that he does not show at his old place.
    character->GetNode()->SetPose(_enterPoint->Position(), _enterPoint->Rotation());
    character->GetNode()->SetActive(true);
    PopIn(character->GetNode());
    onCharacterExit(character);
}

} // namespace game
