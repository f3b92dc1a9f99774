/*
 * Sets a building alight over its own mesh, with sound, and lets the fire follow repairValue until
 * Exit stops both.
 */
#include "game/events/buildings/BuildingFireEvent.h"

#include "game/buildings/Building.h"
#include "game/buildings/BuildingView.h"
#include "game/buildings/props/FireMeshEmitter.h"

namespace game {

SKERRY_REGISTER(BuildingFireEvent);

void BuildingFireEvent::Describe(Type<BuildingFireEvent>& type) {
    type.Base<BuildingEventType>();
    type.Field("_fireEmitter", &BuildingFireEvent::_fireEmitter).Required();
}

void BuildingFireEvent::Enter() {
    repairValue = 1;
    const Ref<BuildingView> view = building->View();
    _fireEmitter->PlaceFire(view->GetMesh(), view->GetMeshTransform());
    StartSound();
}

void BuildingFireEvent::Exit() {
    Reset();
    _fireEmitter->StopEmiting();
    StopSound();
}

void BuildingFireEvent::Update() {
    BuildingEventType::Update();
    // Progress runs against repairValue: 1 on entry gives 0, and 0.25 gives 0.75. The clamp holds
    // it within 0 to 1.
    _fireEmitter->SetProgress(Clamp01(1 - repairValue));
}

} // namespace game
