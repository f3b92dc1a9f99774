/*
 * Finds the solids whose bounds meet a box. Solids and triggers are kept apart, each with one
 * Bullet volume tree per layer, made when first needed, and a mask of the layers that hold
 * something, so a query visits only the trees it needs. A solid's layer must not change while it
 * is placed, since it leads to the tree that holds its leaf.
 */
#include "engine/physics/simulation/SolidTree.h"

#include "engine/physics/simulation/BulletMath.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <bit>

namespace engine {
namespace {

/// How far something that has begun to move can go before its place in the tree changes.
constexpr float roamingMargin = 0.3f;

constexpr int fewestInsertionsToBalance = 16;
constexpr int smallestSplitGroup = 4;

btDbvtVolume VolumeOf(const Extent& extent) {
    return btDbvtVolume::FromMM(ToBullet(extent.min), ToBullet(extent.max));
}

void CollectBelow(const btDbvtNode& node, const Extent& extent, std::vector<const Solid*>& found) {
    if (!extent.Intersects({FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())})) {
        return;
    }
    // A leaf's volume may be wider than its solid by the roaming margin, so the solid's own bounds
    // decide.
    if (node.isinternal()) {
        CollectBelow(*node.childs[0], extent, found);
        CollectBelow(*node.childs[1], extent, found);
    } else if (const auto* solid = static_cast<Solid*>(node.data);
               extent.Intersects(solid->bounds)) {
        found.push_back(solid);
    }
}

} // namespace

SolidTree::SolidTree() = default;
SolidTree::~SolidTree() = default;

void SolidTree::Place(Solid& solid) {
    solid.placedAt = ++_placings;

    Kind& kind = KindOf(solid);
    Branch& branch = kind.branches[solid.layer];
    btDbvtVolume volume = VolumeOf(solid.bounds);
    if (solid.IsPlaced()) {
        // Bullet leaves the leaf alone while the new volume still fits inside its widened one.
        branch.tree->update(solid.leaf, volume, roamingMargin);
        return;
    }

    if (!branch.tree) {
        branch.tree = std::make_unique<btDbvt>();
    }
    solid.leaf = branch.tree->insert(volume, &solid);
    ++branch.insertions;
    kind.layersInUse |= 1U << solid.layer;
}

void SolidTree::Remove(Solid& solid) {
    if (!solid.IsPlaced()) {
        return;
    }

    Kind& kind = KindOf(solid);
    btDbvt& tree = *kind.branches[solid.layer].tree;
    tree.remove(std::exchange(solid.leaf, nullptr));
    // With the bit cleared, `Collect` never meets a tree without a root.
    if (tree.empty()) {
        kind.layersInUse &= ~(1U << solid.layer);
    }
}

void SolidTree::Collect(const Extent& extent, Filter filter, std::vector<const Solid*>& found) {
    Collect(_solids, extent, filter.solids, found);
    Collect(_triggers, extent, filter.triggers, found);
}

void SolidTree::Collect(Kind& kind, const Extent& extent, LayerMask layers,
                        std::vector<const Solid*>& found) {
    // Each round clears the lowest bit set: a mask of binary 1010 visits layer 1, then 3.
    for (std::uint32_t left = layers.bits & kind.layersInUse; left != 0; left &= left - 1) {
        Branch& branch = kind.branches[std::countr_zero(left)];

        // Things that arrive in rows make a lopsided tree.
        if (branch.insertions > std::max(fewestInsertionsToBalance, branch.tree->m_leaves / 2)) {
            // Left to the query, so that many insertions cost one balancing. A tree of 100 leaves
            // waits for more than 50 insertions, one of 10 for more than 16.
            branch.tree->optimizeTopDown(smallestSplitGroup);
            branch.insertions = 0;
        }
        CollectBelow(*branch.tree->m_root, extent, found);
    }
}

} // namespace engine
