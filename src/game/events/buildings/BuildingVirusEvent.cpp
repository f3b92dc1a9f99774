/*
 * Keeps a building's virus effect and sound going from Enter, which sets repairValue to 1, until
 * Exit, which also calls Reset.
 */
#include "game/events/buildings/BuildingVirusEvent.h"

namespace game {

SKERRY_REGISTER(BuildingVirusEvent);

void BuildingVirusEvent::Describe(Type<BuildingVirusEvent>& type) {
    type.Base<BuildingEventType>();
    type.Field("_virusFx", &BuildingVirusEvent::_virusFx).Required();
}

void BuildingVirusEvent::Enter() {
    repairValue = 1;
    _virusFx->Play();
    StartSound();
}

void BuildingVirusEvent::Exit() {
    Reset();
    _virusFx->Stop();
    StopSound();
}

} // namespace game
