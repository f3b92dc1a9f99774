#pragma once

#include "engine/tween/Playback.h"

#include <vector>

namespace engine::tween {

/// A running sequence. Its callbacks are members like any other: tweens of no length.
class Timeline final : public Playback {
public:
    explicit Timeline(Ref<Object> target);

    void Append(Playback& member);
    void Join(Playback& member);
    void Insert(float time, Playback& member);
    void AppendInterval(float seconds);

private:
    struct Entry {
        double start = 0;
        bool takesTime = false;
        Ref<Playback> member;
    };

    void Show(float t, int increments) override;
    void ShowRewound() override;
    void OnNewLoop() override;
    void OnEnd() override;

    bool CanTake(const Playback& member) const;
    void RunForwards(double time);
    void RunBackwards(double time);

    /// By start, then callbacks before tweens, then in the order they were added.
    RecycledVector<Entry> _entries;
    float _lastAppendedAt = 0;
    double _shownTime = 0;
};

} // namespace engine::tween
