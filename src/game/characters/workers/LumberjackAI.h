#pragma once

#include "framework/movement/IArtificialBehavior.h"
#include "framework/movement/NavmeshNavigator.h"
#include "game/Prelude.h"

namespace game {

class Lumberjack;
class Tree;

/// A lumberjack's round: claim a tree, chop it, and take the logs to the pile. With nothing to do,
/// or nowhere to put a log, he goes back to his place beside the house.
class LumberjackAI final : public Component, public IArtificialBehavior {
public:
    enum class LumberjackState { None, HarvestTree, BringResources };

    static void Describe(Type<LumberjackAI>& type);

    void InitializeAI(Ref<Node> place);
    void DisableAI() override;
    void EnableAI() override;

    /// Claims any free tree that he can reach.
    void FindTree();
    void ChopTree();

private:
    void OnFrame() override;

    void Harvest();
    void BringLogs();
    void OnChopped();
    void SetState(LumberjackState next);
    void SetTreeTarget(Ref<Tree> tree);
    bool HasClaimed(const Tree& tree) const;

    Ref<Lumberjack> host;
    Ref<NavmeshNavigator> hostNavigation;
    Ref<Node> idlePlace;
    std::vector<Ref<Tree>> trees;

    bool isRunning = false;
    LumberjackState state = LumberjackState::None;
    Ref<Tree> target;
    Vector3 returnPosition;
    int chopCount = 0; ///< Blows since the last log.
};

} // namespace game
