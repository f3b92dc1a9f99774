#pragma once

#include "engine/scene/StepQueue.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

/// Owns every node, and takes their components through the life cycle.
class SceneTree {
public:
    SceneTree();

    /// The hidden nodes that everything hangs from. What is on the shelf is never active.
    Node& Everything() { return *_everything; }
    Node& Scene() { return *_scene; }
    Node& Kept() { return *_kept; }
    Node& Shelf() { return *_shelf; }

    // Changing the tree

    Node& AddNode(std::string name, Node& parent);
    Node& AddAnchor(Node& parent);

    /// Runs no step. Given `replaced`, which must not have been created, takes that one's place.
    Component& AddComponent(Node& node, const TypeInfo& type, const Component* replaced = nullptr);

    /// Makes `node` the last child of `parent`, and runs no step.
    void Move(Node& node, Node& parent);
    void Reorder(Node& node, int index);

    /// A copy on the shelf.
    Node& Copy(const Node& original);

    /// Runs the creation, enable or disable steps that a change of flag or parent calls for.
    void RefreshActivity(Node& node);
    void RefreshActivity(Component& component);

    /// Runs now the creation steps that activating `node`, which must be inactive, would run, and
    /// enables nothing: their cost is taken out of the frame that first shows it.
    void CreateAhead(Node& node);

    void NoteMove(const Component& component);
    void Unqueue(Component& component, Component::Step step);

    // The frame

    void RunFirstFrames();
    void RunPhysicsSteps();
    void RunFrameSteps();
    void RunAfterFrameSteps();

    // Destruction

    void DestroyLater(Ref<Object> nodeOrComponent, float delay);
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void DestroyDue();

    /// Makes an anchor from the shelf the running scene. The last one must have been destroyed.
    void ActivateScene(Node& next);
    void DestroyEverything();

    /// Frees what has been destroyed. Only when no code of a component is running.
    void FreeDestroyed();

    /// Frees all nodes without any step. The tree cannot be used afterwards.
    void FreeEverything();

private:
    struct Doomed {
        Ref<Object> object;
        double due = 0;
    };

    static std::unique_ptr<Node> Detach(Node& node);
    static void Attach(std::unique_ptr<Node> node, Node& parent);
    static void RetireTree(Node& node);

    Node& CopyStructure(const Node& original, Node& parent, CopyMap& copies);
    void SpreadActivity(Node& node, bool active);
    void GatherUncreated(Node& node);
    void CollectForTeardown(Node& node);
    void SortBatch(std::size_t start);
    void Create(Component& component);
    void Enqueue(Component& component);
    void TearDown(std::size_t batchStart);

    std::unique_ptr<Node> _everything;
    std::unique_ptr<Node> _shelf;
    Node* _kept = nullptr;
    Node* _scene = nullptr;

    std::array<StepQueue, Component::stepCount> _queues;

    /// The components of the changes under way. A change made by a step stacks its own on top.
    std::vector<Component*> _batches;

    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Node>> _destroyedNodes;
    std::vector<std::unique_ptr<Component>> _destroyedComponents;
};

} // namespace engine
