/*
 * Instantiates templates at the points of each group, by one of two routes that the group's load
 * distance selects. Every frame, groups with a positive distance are compared with the player's
 * position, and each point filled is marked so that it is not filled again. Groups with a distance
 * of exactly 0 are filled by Respawn, which neither reads nor sets that mark.
 */
#include "framework/population/DynamicObjectsEditor.h"

#include "framework/movement/Player.h"

namespace Nerith::Core {

SKERRY_REGISTER(DynamicObjectsEditor);

void DynamicObjectsEditor::DynamicPoint::Describe(Type<DynamicPoint>& type) {
    type.Field("point", &DynamicPoint::point);
    type.Field("done", &DynamicPoint::done);
}

void DynamicObjectsEditor::DynamicObjectGroup::Describe(Type<DynamicObjectGroup>& type) {
    type.Field("dynamicPoints", &DynamicObjectGroup::dynamicPoints);
    type.Field("prefab", &DynamicObjectGroup::prefab).Required();
    type.Field("pointColor", &DynamicObjectGroup::pointColor);
    type.Field("dynamicLoadDistance", &DynamicObjectGroup::dynamicLoadDistance);
}

void DynamicObjectsEditor::Describe(Type<DynamicObjectsEditor>& type) {
    type.Field("EditGroup", &DynamicObjectsEditor::EditGroup);
    type.Field("groups", &DynamicObjectsEditor::groups);
    type.Operation("Respawn", &DynamicObjectsEditor::Respawn);
}

void DynamicObjectsEditor::OnFrame() {
    DynamicSpawn();
}

void DynamicObjectsEditor::DynamicSpawn() {
    const Ref<Player> player = Player::GetInstance();
    if (!player) {
        return;
    }

    const Vector3 playerPosition = player->GetNode()->Position();
    for (DynamicObjectGroup& group : groups) {
        for (DynamicPoint& place : group.dynamicPoints) {
            // The comparison is strict, so a distance of 0 never passes, even with the player on
            // the point. The mark is a described field too, so a point authored as done is skipped
            // from the start.
            if (!place.done &&
                glm::distance(playerPosition, place.point) < group.dynamicLoadDistance) {
                Instantiate(group.prefab, place.point);
                place.done = true;
            }
        }
    }
}

void DynamicObjectsEditor::Respawn() {
    for (const DynamicObjectGroup& group : groups) {
        // A negative distance is passed over here and never met above, so such a group stays
        // empty.
        if (group.dynamicLoadDistance != 0) {
            continue;
        }
        for (const DynamicPoint& place : group.dynamicPoints) {
            Instantiate(group.prefab, place.point);
        }
    }
}

} // namespace Nerith::Core
