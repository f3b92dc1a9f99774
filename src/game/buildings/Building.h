#pragma once

#include "framework/save/ISaveComponent.h"
#include "game/buildings/BuildingInterfaces.h"
#include "game/buildings/BuildingView.h"
#include "game/resources/Recipe.h"

#include <optional>

namespace game {

class BuildingEventHolder;
class BuildingInfoData;
class CharacterEnter;
class ResourcesCollector;

enum class BuildMaterial { Wood, Brick, Metal };

/// A building from ruin to finished: its price, its level, and what happens when it is paid for.
/// Level -1 is unbuilt and 0 is built. Subclasses start their work in `Upgrade`.
class Building : public Component, public ISaveComponent {
public:
    static constexpr int unbuilt = -1;

    struct BuildingSaveData {
        static void Describe(Type<BuildingSaveData>& type);

        std::string name;
        int level = unbuilt;
    };

    static void Describe(Type<Building>& type);

    /// One level up. A level-up that is replayed from the save has no effects and no rewards.
    virtual void Upgrade(bool isLoaded);

    /// The level-up in play, as a paid intake asks for it. Completing the building saves the game.
    void Upgrade();
    void Upgrade(int level);

    /// Hide and show a ruin with its intake. Both do nothing once it is built.
    virtual void DisableAllCollectors();
    virtual void EnableCollectors(bool isLoaded);

    /// Called for every change in the intake.
    virtual void OnRepairProceed(bool isPlayer, const ResourcePtr& resource);

    int buildingLevel() const { return _buildingLevel; }
    bool IsBuilt() const { return _buildingLevel > unbuilt; }
    bool collectorsDisabled() const { return _collectorsDisabled; }

    /// Whether it stands there as a ruin that the player can pay for.
    bool IsOpenForPayment() const;

    Ref<BuildingView> View() const { return view; }
    Ref<CharacterEnter> characterEnter() const { return _characterEnter; }
    std::optional<Bounds> GetBounds() const { return view ? view->GetBounds() : std::nullopt; }

    /// Its fires and viruses; empty for a building that has none.
    Ref<BuildingEventHolder> stateController() const { return _stateController; }

    int GetSaveOrder() const override { return 0; }
    std::string Save() const override;
    void Load(const std::string& data) override;

    std::optional<Recipe> repairRecipe;

    /// The level that it reaches on its first frame without being paid for.
    int startLevel = unbuilt;
    int crystalsReward = 0;

    /// It stays hidden until the unlock sequence opens it.
    bool disableCollectors = false;

    /// It earns no experience, sends no analytics, and is left alone by the balance sheet.
    bool repairLocked = false;

    BuildMaterial buildMaterial = BuildMaterial::Wood;
    Ref<BuildingInfoData> infoData;
    Ref<ResourcesCollector> buildingCollector;

    /// With the new level: the first after every level-up, and the second after those in play.
    Event<int> onUpgrade;
    Event<int> onUpgradeNotLoaded;

    /// The unlock sequence has opened it, in play.
    Event<> onCollectorsEnabled;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<BuildingView> view;

    /// What the stage's save held for it, if anything.
    std::optional<BuildingSaveData> buildingBaseSaveData;

private:
    bool IsPlayersWork(bool isLoaded) const { return !isLoaded && !repairLocked && startLevel < 0; }
    void Complete(bool isLoaded);
    void SetIntakeShown(bool shown) const;

    Ref<CharacterEnter> _characterEnter;

    /// It sleeps until the building stands, and for good if it is authored as inactive.
    Ref<BuildingEventHolder> _stateController;
    bool _stateControllerEnabled = false;

    /// Shown only once it is built.
    Ref<Node> decorations;

    int _buildingLevel = unbuilt;
    bool _collectorsDisabled = false;
};

} // namespace game
