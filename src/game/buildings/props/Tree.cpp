/*
 * Takes a tree apart in stages as its durability is chopped away, then restores it in one go.
 * ChopTree turns the durability lost into a stage index and, at zero, fells the tree through
 * SetStanding, which ResetTree also uses to bring it back. The isDone flag guards the claim on the
 * tree: while it is set, SetCharacterToTree changes nothing.
 */
#include "game/buildings/props/Tree.h"

#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr float occupiedSeconds = 0.2f;
constexpr float saplingScale = 0.05f;
constexpr float regrowthSeconds = 0.5f;

} // namespace

void Tree::TreeSegment::Describe(Type<TreeSegment>& type) {
    type.Field("segments", &TreeSegment::segments);
    type.Field("fx", &TreeSegment::fx);
}

SKERRY_REGISTER(Tree);

void Tree::Describe(Type<Tree>& type) {
    type.Field("maxDurability", &Tree::maxDurability);
    type.Field("anim", &Tree::anim).Required();
    type.Field("obstacle", &Tree::obstacle).Required();
    type.Field("segments", &Tree::segments).Required();
    type.Field("treeCollider", &Tree::treeCollider).Required();
    type.Field("treeBounds", &Tree::treeBounds).Required();
    type.Field("graphic", &Tree::graphic).Required();
    type.Operation("ChopTree", &Tree::ChopTree);
    type.Operation("ResetTree", &Tree::ResetTree);
    type.Operation("SetTreeAreaIsOccupied", &Tree::SetTreeAreaIsOccupied);
}

void Tree::ChopTree() {
    --durability;
    const float left =
        maxDurability == 0
            ? 0
            : Clamp01(static_cast<float>(durability) / static_cast<float>(maxDurability));
    // With three stages and maxDurability 4, the four chops pick stages 0, 1, 1 and 2, so a stage
    // can come up twice, and the last one waits for the final chop. The list must hold at least
    // one stage.
    ChangeSegment(FloorToInt(static_cast<float>(segments.size() - 1) * (1 - left)));

    anim->Play("tree_hit");
    if (durability == 0) {
        DisableTree();
    }
}

void Tree::ChangeSegment(int id) {
    for (const Ref<Node>& part : segments.at(id).segments) {
        part->SetActive(false);
    }
    for (const Ref<ParticleSystem>& effect : segments.at(id).fx) {
        effect->Play();
    }
}

void Tree::DisableTree() {
    SetStanding(false);
}

void Tree::ResetTree() {
    for (const TreeSegment& stage : segments) {
        for (const Ref<Node>& part : stage.segments) {
            part->SetActive(true);
        }
    }

    tween::Scale(graphic, 1, regrowthSeconds).From(saplingScale).SetEase(tween::Ease::OutBack);
    durability = maxDurability;
    SetStanding(true);
}

void Tree::SetStanding(bool standing) {
    // Comes before isDone changes, because a felled tree refuses even an empty claim and would
    // keep its old worker.
    SetCharacterToTree({});
    obstacle->SetEnabled(standing);
    treeCollider->GetNode()->SetActive(standing);
    isDone = !standing;
}

void Tree::SetCharacterToTree(Ref<Character> character) {
    if (!isDone) {
        connectedCharacter = character;
    }
}

bool Tree::isOccupied() const {
    // Occupation lapses by itself: the zone has to report again within 0.2 seconds, as nothing
    // clears the time stamp.
    return Time::Now() - occupiedTime < occupiedSeconds;
}

} // namespace game
