#pragma once

#include "game/Prelude.h"

namespace game {

enum class GameEventType { None, Fire, Virus, Theif, Deliver, StarFall };

/// Something that is going on somewhere on the stage, and wants the player there.
class IGameEvent {
public:
    virtual ~IGameEvent() = default;

    virtual GameEventType GetEventType() const = 0;
    virtual Ref<Node> EventTransform() const = 0;
};

} // namespace game
