#pragma once

#include "game/buildings/Building.h"

namespace game {

/// Tells the player what a building is for, when they have built it on the first run through the
/// stages.
class BuildingInfoShowTutor final : public Component {
public:
    static void Describe(Type<BuildingInfoShowTutor>& type);

    void ShowTutor(int level);

private:
    void OnFirstFrame() override;

    /// A station is of no use on a stage that lacks the trouble that it is for.
    bool IsOfUse() const;
    /// Once the camera rests and no other popup is open.
    Routine ShowWhenCameraRests() const;

    Ref<Building> _building;
};

} // namespace game
