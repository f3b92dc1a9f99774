#pragma once

#include "framework/Prelude.h"

namespace Nerith::Core {

/// The base of the player's controller, and the way that the whole game reaches it.
class Player : public Component {
public:
    static Ref<Player> GetInstance() { return instance; }

    /// Empty when there is no player, or it is not a `T`.
    template <class T>
    static Ref<T> GetInstance() {
        return instance.As<T>();
    }

    virtual float PlayerProgress() const = 0;

protected:
    /// The controller stores itself here when it is created.
    inline static Ref<Player> instance;
};

} // namespace Nerith::Core
