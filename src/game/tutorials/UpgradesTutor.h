#pragma once

#include "engine/ui/Canvas.h"
#include "framework/save/ISaveComponent.h"
#include "game/buildings/Building.h"
#include "game/progression/upgrades/Upgrade.h"

namespace game {

class UIUpgradeSlot;

/// Opens the upgrades, darkens all but one of them, and waits until the player has bought it.
class UpgradesTutor final : public Component, public ISaveComponent {
public:
    static void Describe(Type<UpgradesTutor>& type);

    struct TutorData {
        static void Describe(Type<TutorData>& type) {
            type.Field("isPassed", &TutorData::isPassed);
        }

        bool isPassed = false;
    };

    void StartTutor();
    void EndTutor();

    /// Keeps it from starting on this visit. It does not count as passed.
    void SkipTutor();

    int GetSaveOrder() const override { return 5; }
    std::string Save() const override;
    void Load(const std::string& data) override;

    Ref<Building> shopToBuild;

private:
    void OnFirstFrame() override;

    bool CanBeBought() const;
    Routine Teach();
    Routine PointAt(Ref<UIUpgradeSlot> slot) const;
    void LiftAboveDarkness(Ref<Node> slot);

    bool _giveMoneysForUpgrade = true;
    float startDelay = 2.3f;

    /// Without it, the hand finds the slot's button, wherever the list has put that.
    std::optional<Vector2> _cursorAnchoredPos;
    Ref<Upgrade> _targetUpgrade;

    Ref<Canvas> _overrideCanvas;
    TutorData _data;
};

} // namespace game
