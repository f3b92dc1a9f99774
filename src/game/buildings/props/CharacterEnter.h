#pragma once

#include "framework/movement/Character.h"
#include "game/Prelude.h"

namespace game {

/// Something that characters can go into, and come out of again.
class ICharacterEnterable {
public:
    virtual ~ICharacterEnterable() = default;

    virtual Ref<Node> enterPoint() const = 0;
    virtual void EnterCharacter(Ref<Character> character) = 0;
    virtual void ExitCharacter(Ref<Character> character) = 0;
};

/// A door. It lets characters out one at a time, and only while nobody stands in front of it.
class CharacterEnter final : public Component, public ICharacterEnterable {
public:
    static void Describe(Type<CharacterEnter>& type);

    Ref<Node> enterPoint() const override { return _enterPoint; }
    void EnterCharacter(Ref<Character> character) override;
    void ExitCharacter(Ref<Character> character) override { ExitCharacter(character, false); }

    /// With `force` it waits for nothing. One who is not inside is ignored.
    void ExitCharacter(Ref<Character> character, bool force);

    Event<Ref<Character>> onCharacterEnter;
    Event<Ref<Character>> onCharacterExit;

private:
    Routine LetOut(Ref<Character> character, bool force);

    Ref<Node> _enterPoint;
    std::vector<Ref<Character>> enteredCharacters;

    /// The game time before which nobody else comes out.
    float lastExitTime = 0;
};

} // namespace game
