#pragma once

#include "game/Prelude.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class BuffCollection;

/// An advantage that the player has for a time. The asset is the kind, and its name the identity by
/// which pickups are grouped and the remote tuning finds it. What runs is a copy.
class BuffBase : public Asset {
public:
    struct BuffValueData {
        std::string valueName; ///< Shown when there is no translation.
        float value = 1;       ///< A multiplier.
    };

    static void Describe(Type<BuffBase>& type);

    virtual void Awake2(Ref<BuffCollection> collection);
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual std::vector<BuffValueData> GetValuesData() const = 0;

    /// The share of its time that is left.
    float GetProgress() const;

    /// One frame of its clock. It ends itself when the time is up.
    void Update();

    float duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }

    /// How long its pickups stay hidden after one was taken.
    float cooldown() const { return _cooldown; }
    void SetCooldown(float seconds) { _cooldown = seconds; }

    /// What one copy adds to a carry capacity of `capacity` while it runs: below 0 for one that
    /// takes room away.
    virtual int CapacityAdded(int /*capacity*/) const { return 0; }

    /// Throws `DataError` for a kind that cannot be tuned.
    virtual void SetRemoteValues(float value1, float value2, float value3);

    /// Its values as gains in percent. The first is labelled by `firstKey`, and has a line to
    /// itself.
    std::string ValuesText(const std::string& firstKey, const std::string& otherKey) const;

    Ref<Sprite> icon;
    Ref<Sprite> timerIcon;
    std::string pickupClip;
    std::string rewardPlace;
    std::string description;
    bool pauseTimer = false;

protected:
    Ref<BuffCollection> _buffCollection;

private:
    float _duration = 0;
    float _cooldown = 0;
    float _time = 0;
};

} // namespace game
