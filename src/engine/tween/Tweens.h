#pragma once

#include "engine/scene/Service.h"
#include "engine/tween/Playback.h"

#include <memory>
#include <vector>

namespace engine::tween {

/// The service that owns every tween and advances them once a frame, oldest first.
class Tweens final : public System {
public:
    ~Tweens() override;

    template <class Kind, class... Arguments>
    static Tween Make(Arguments&&... arguments) {
        return Service<Tweens>().Add(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
    }

    /// The target for a tween that calls `callback`: its owner, or the service if it needs none.
    template <class... Args>
    static Ref<Object> TargetFor(const Callback<Args...>& callback) {
        return callback && !callback.GetOwner() ? &Service<Tweens>() : callback.GetOwner();
    }

    /// Visits the tweens that exist now and have not ended. `visit` may make and end tweens.
    template <class Visit>
    void ForEach(Visit visit) {
        const std::size_t count = _playbacks.size();
        for (std::size_t index = 0; index < count; ++index) {
            if (Playback& playback = *_playbacks[index]; playback.IsAlive()) {
                visit(playback);
            }
        }
    }

    void Reserve(std::size_t count);
    void Advance() override;

private:
    Tween Add(std::unique_ptr<Playback> playback);
    void Sweep();

    std::vector<std::unique_ptr<Playback>> _playbacks;
    std::vector<std::unique_ptr<Playback>> _swept;
};

} // namespace engine::tween
