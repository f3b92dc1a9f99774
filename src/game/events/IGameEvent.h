#pragma once

#include "game/Prelude.h"

namespace game {

/// The kinds of world event. The remote tuning spells them like this.
enum class GameEventType { None, Fire, Virus, Theif, Deliver, StarFall };

/// One running event, which a guide can point at.
class IGameEvent {
public:
    virtual ~IGameEvent() = default;

    virtual GameEventType GetEventType() const = 0;
    virtual Ref<Node> EventTransform() const = 0;
};

using GameEventList = std::vector<Ref<IGameEvent>>;

} // namespace game
