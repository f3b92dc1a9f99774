#pragma once

#include "engine/audio/AudioSource.h"
#include "game/events/IGameEvent.h"

namespace game {

class Building;

/// A trouble that a building can be in, and how far it has been put right.
class BuildingEventType {
public:
    enum class BuildingEventEnum { Fire, Virus };

    static void Describe(Type<BuildingEventType>& type);

    virtual ~BuildingEventType() = default;

    virtual void Enter() = 0;
    virtual void Exit() = 0;

    /// One frame of repair.
    virtual void Update() { repairValue -= repairPerSecond * Time::Delta(); }

    void Reset();

    /// Starts or stops the loop, as the player's sound switch now stands.
    void FollowSoundSwitch() const;

    BuildingEventEnum state;
    bool repairInProgress = false;
    float repairPerSecond = 0; ///< Of all who are at work.
    float repairValue = 1;     ///< From 1, untouched, down to 0, repaired.
    Ref<Building> building;

protected:
    explicit BuildingEventType(BuildingEventEnum kind) : state(kind) {}

    void StartSound() const;
    void StopSound() const;

private:
    Ref<AudioClip> _stateSound;
    Ref<AudioSource> _source;
};

using BuildingEventEnum = BuildingEventType::BuildingEventEnum;

constexpr GameEventType ToGameEventType(BuildingEventEnum state) {
    return state == BuildingEventEnum::Fire ? GameEventType::Fire : GameEventType::Virus;
}

} // namespace game
