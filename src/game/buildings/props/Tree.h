#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshVolume.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/movement/Character.h"
#include "game/Prelude.h"

namespace game {

/// A tree that lumberjacks fell chop by chop, and that their house grows again.
class Tree final : public Component {
public:
    /// One stage of the felling: what falls off, and what flies.
    struct TreeSegment {
        static void Describe(Type<TreeSegment>& type);

        std::vector<Ref<Node>> segments;
        std::vector<Ref<ParticleSystem>> fx;
    };

    static void Describe(Type<Tree>& type);

    void ChopTree();
    void ChangeSegment(int id);
    void DisableTree();
    void ResetTree();

    /// Claims it for a worker, or with an empty reference lets it go. A felled tree takes no claim.
    void SetCharacterToTree(Ref<Character> character);

    /// For a zone around it to call while somebody stands there.
    void SetTreeAreaIsOccupied() { occupiedTime = Time::Now(); }
    bool isOccupied() const;

    bool isDone = false;
    int durability = 0;
    int maxDurability = 0;
    Ref<Collider> treeCollider;
    Ref<Collider> treeBounds;
    Ref<Character> connectedCharacter;

private:
    void OnCreate() override { durability = maxDurability; }

    void SetStanding(bool standing);

    Ref<Animator> anim;
    Ref<NavMeshObstacle> obstacle;
    std::vector<TreeSegment> segments;
    Ref<Node> graphic;
    float occupiedTime = 0;
};

} // namespace game
