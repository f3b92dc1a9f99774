#pragma once

#include "framework/save/ISaveComponent.h"
#include "game/Prelude.h"

#include <vector>

namespace game {

class Bridge;
class IslandMist;

/// An island: locked and hidden, then shown for sale, then unlocked with its bridges built.
class LevelChunk final : public Component, public ISaveComponent {
public:
    static void Describe(Type<LevelChunk>& type);

    /// Spawn points of the unlocked islands; empty when there is none.
    static Ref<Node> GetRandomPoint(bool onlyOutOfFrustum);
    static Ref<Node> GetClosestPoint(Vector3 position, bool onlyOutOfFrustum);
    static Ref<Node> GetFarestPoint(Vector3 position);

    void Open();

    /// Opens it before the player's eyes: it comes out of its mist.
    void Reveal();

    void Unlock(bool isLoaded);
    void FillSpawns();

    int GetSaveOrder() const override { return -1; }
    std::string Save() const override;
    void Load(const std::string& data) override;

    bool isUnlocked = false;

private:
    /// The list is reused by the next call.
    static std::vector<Ref<Node>>& SpawnPoints(bool onlyOutOfFrustum);

    void OnCreate() override { FillSpawns(); }
    void OnFirstFrame() override;

    void ShowAdditionalGroups(bool shown) const;

    bool isOpened = false;
    Ref<Node> islandGroup;
    Ref<Node> charactersSpawnsHolder;
    std::vector<Ref<Bridge>> bridges;
    Ref<IslandMist> _mist;

    /// Shown only once it is unlocked.
    std::vector<Ref<Node>> additionalGroups;
    std::vector<Ref<Node>> charactersSpawns;
};

} // namespace game
