#pragma once

#include "engine/navigation/NavMeshSurface.h"
#include "framework/config/Database.h"
#include "framework/save/SaveComponentsResolver.h"
#include "game/Prelude.h"

namespace game {

/// Says which stage of the balance sheets this is.
class ILevel_ID {
public:
    virtual ~ILevel_ID() = default;
    virtual int GetLevelID() const = 0;
};

/// The root of a stage. It lists what stands on the stage, brings in the player, and applies the
/// stage's save.
class World final : public Component, public ILevel_ID {
public:
    enum class StageType { Default, Bonus, Boss, Tutorial, Creative };

    static void Describe(Type<World>& type);

    int GetLevelID() const override { return levelID; }

    void SetCharacterPack(const std::string& name);

    /// The template for this role in the current pack; empty when there is none.
    Ref<Node> FindCharacter(std::string_view key) const;

    /// The player is made inactive, and appears with `ShowPlayer`.
    void SpawnPlayer();
    void ShowPlayer(bool enableCamera, bool smoothCamera);

    /// Rebuilds the navigation meshes half a second after the last call.
    void UpdateNavmesh();

    /// For the debug panel.
    void UnlockAllBuldings();
    void UnlockAllSequence();

    /// For a step of the unlock sequence to call. In play it also opens the offer, a little later
    /// and once no other popup is open.
    void EnableTaxes(bool isLoaded);

    inline static Ref<World> actualWorld;

    StageType stageType = StageType::Default;
    Ref<SaveComponentsResolver> saveResolver;
    int levelID = 0;
    bool showPlayerAtStart = true;
    Ref<Node> spawnPoint;

    /// The navigation areas that villagers keep to.
    int villagersWalkLayer = -1;
    std::string charactersPackName;
    const Database::GameobjectPack* charactersPack = nullptr;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTeardown() override;

    void UnlockIslands() const;

    template <class Tutorial>
    void SkipTutorials() const;

    template <class T>
    void RegisterAll(std::string_view key) const;

    std::vector<Ref<NavMeshSurface>> _surfaces;
    tween::Tween _pendingRebuild;
};

} // namespace game
