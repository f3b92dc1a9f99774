#pragma once

#include "engine/animation/Animator.h"
#include "game/characters/player/MoveSoundHandler.h"

namespace game {

class WaterEventAnimation;

/// The parts of one of the player's skins that the body works with.
class CharacterView final : public Component {
public:
    static void Describe(Type<CharacterView>& type);

    Ref<Animator> animator;
    Ref<WaterEventAnimation> eventRelay;
    Ref<MoveSoundHandler> moveSoundHandler;
};

} // namespace game
