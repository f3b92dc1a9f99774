#pragma once

#include "game/progression/upgrades/Upgrade.h"
#include "game/resources/ResourceData.h"
#include "game/resources/ResourcesCargo.h"
#include "game/resources/producers/CraftValue.h"

namespace game {

/// Turns the items of one pile into those of another, which travel there along a path.
class ResourceCrafter final : public Component, public ISaveComponent {
public:
    static void Describe(Type<ResourceCrafter>& type);

    void RunCrafting();
    void StopCrafting() { _isRunning = false; }

    /// While it is paused it takes and makes nothing, and both piles lose an item a second.
    void PauseProductionAndStartRemoving(bool state);

    void SetCraftPerSecond(float value) { _craftValue.baseValue = value; }

    /// The input holds half as many. The first empties both piles, and the second keeps them.
    void SetAxisCapacity(int count, Axis axis);
    void ResizeAxisCapacity(int count, Axis axis);

    Ref<ResourcesCargo> Input() const { return _resourceInput; }
    Ref<ResourceData> InputKind() const { return _needResourceInput ? _inputType : nullptr; }

    /// Items on their way are stored as input that has been used, and are made again.
    int GetSaveOrder() const override { return 6; }
    std::string Save() const override;
    void Load(const std::string& data) override;

    float moveResourceTime = 1;
    bool pauseCraft = false;
    Ref<ResourceData> resourceToCraft;
    Ref<ResourcesCargo> resourceOutput;
    AnimationCurve resourceMoveCurve = AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<Ref<Node>> resourceMovePoints;

    Event<> onCraftStarted;

    /// The last item that was on its way has arrived.
    Event<> onCraftCompleted;

private:
    void OnCreate() override;
    void OnFrame() override;

    void ReadUpgrade();
    void ShowCargos(bool shown) const;
    bool HasInputCredit();
    void CraftOne();
    void OnArrived(const ResourcePtr& item);

    CraftValue _craftValue;
    bool _needResourceInput = false;
    Ref<ResourceData> _inputType;
    Ref<ResourcesCargo> _resourceInput;
    Ref<Node> _resourceInputPoint;
    int _outputCountForOneInputResource = 1;
    Ref<Upgrade> _upgrade;
    Axis _upgradeCapacityAxis = Axis::Y;

    /// Items that the input used so far still pays for.
    int _craftInputResourceCount = 0;

    /// Items on their way.
    int _craftedResourceCount = 0;
    int _baseCapacity = 0;
    bool _isRunning = false;
    float _delayTimeStamp = 0;
};

} // namespace game
