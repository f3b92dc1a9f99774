/*
 * Holds the repair numbers and the looping sound of a trouble; the holder drives it frame by
 * frame, and derived types supply what happens on entering and leaving.
 */
#include "game/events/buildings/BuildingEventType.h"

#include "framework/audio/AudioHandler.h"

namespace game {

void BuildingEventType::Describe(Type<BuildingEventType>& type) {
    type.Field("_stateSound", &BuildingEventType::_stateSound);
    type.Field("_source", &BuildingEventType::_source);
}

void BuildingEventType::Reset() {
    repairInProgress = false;
    repairPerSecond = 0;
    repairValue = 1;
}

void BuildingEventType::FollowSoundSwitch() const {
    // Equal means that the source already matches the switch, so a call on every frame changes
    // nothing.
    if (!_source || _source->IsPlaying() == AudioHandler::soundsOn()) {
        return;
    }
    if (AudioHandler::soundsOn()) {
        _source->Play();
    } else {
        _source->Stop();
    }
}

void BuildingEventType::StartSound() const {
    if (_source) {
        _source->clip = _stateSound;
        FollowSoundSwitch();
    }
}

void BuildingEventType::StopSound() const {
    if (_source) {
        _source->Stop();
    }
}

} // namespace game
