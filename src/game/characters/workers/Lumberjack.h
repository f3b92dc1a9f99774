#pragma once

#include "framework/movement/Character.h"
#include "game/progression/upgrades/Upgrade.h"

namespace game {

class CharacterResourceHolder;
class LumberjackAI;
class LumberjackHouse;
class Tree;

/// A lumberjack's body: it swings the axe and carries the logs, at the pace that his house sets.
class Lumberjack final : public Character {
public:
    /// The production value at which he works at speed 1.
    static constexpr float usualProduction = 0.4f;

    static void Describe(Type<Lumberjack>& type);

    void Initialize() override;

    /// Sets him to work.
    void ConnectToHouse(Ref<LumberjackHouse> house, Ref<Node> idlePlace);

    /// Both do nothing while he still waits for his place.
    void Hide();
    void Show();

    /// Swings the axe, unless the last swing is too recent. `onChopped` runs when the blow lands.
    bool ChopTree(Ref<Tree> tree, Callback<> onChopped);

    /// Puts one log on the house's pile.
    void ReturnTree();

    /// From now on he fidgets, every `delay.x` to `delay.y` seconds, if he has nothing to do.
    void EnableRandomIdle(Vector2 delay, int idlesCount) { Start(Fidget(delay, idlesCount)); }

    Ref<CharacterResourceHolder> resourceHolder() const { return _resourceHolder; }
    Ref<LumberjackHouse> connectedHouse() const { return _connectedHouse; }

    float productionValue = usualProduction;
    Ref<LumberjackAI> behaviour;

private:
    void OnCreate() override { Initialize(); }
    void OnFirstFrame() override;
    void OnFrame() override { UpdateAnimation(); }

    float BaseSpeed() const { return productionValue / usualProduction; }
    void UpdateSpeed();
    Routine Fidget(Vector2 delay, int idlesCount);

    Ref<CharacterResourceHolder> _resourceHolder;
    Ref<Upgrade> _lumberjackUpgrade;
    Ref<LumberjackHouse> _connectedHouse;

    float chopRate = 1; ///< The least seconds between two swings.
    float chopTime = 0;
};

} // namespace game
