// The half of SceneTree that runs the components' steps.
#include "engine/base/Time.h"
#include "engine/scene/SceneTree.h"

#include <algorithm>

namespace engine {
namespace {

/// Sorts by `key`, keeping the order of equals, with no allocation: for a few items only.
template <class Key>
void InsertionSort(std::span<Component*> items, Key key) {
    for (auto next = items.begin() + 1; next < items.end(); ++next) {
        Component* moving = *next;
        auto place = next;
        // Strictly greater, so an item never passes its equal: keys 2, 1, 1 become 1, 1, 2 with
        // the two ones in their old order.
        for (; place != items.begin() && key(*(place - 1)) > key(moving); --place) {
            *place = *(place - 1);
        }
        *place = moving;
    }
}

} // namespace

// Every activity flag in the subtree is set before the first step runs, so a step sees the new
// state throughout. `_batches` serves as a stack shared by nested calls: each works above its own
// `start` and shrinks the list back to it.
void SceneTree::RefreshActivity(Node& node) {
    const bool active = node._activeSelf && !node._isDying && node._parent->_active;
    if (active == node._active) {
        return;
    }

    const std::size_t start = _batches.size();
    SpreadActivity(node, active);
    SortBatch(start);

    const std::size_t end = _batches.size();
    // By index, since a step can cause a nested call that grows the vector. Each component is
    // judged by its state when its turn comes, so one that an earlier step switched off is not
    // enabled.
    for (std::size_t index = start; index < end; ++index) {
        RefreshActivity(*_batches[index]);
    }
    _batches.resize(start);
}

void SceneTree::SpreadActivity(Node& node, bool active) {
    node._active = active;
    for (const std::unique_ptr<Component>& component : node._components) {
        component->_routineEra += active ? 0 : 1;
        _batches.push_back(component.get());
    }
    for (const std::unique_ptr<Node>& child : node._children) {
        // A child that is off by its own flag is inactive already, and so is everything below it.
        if (child->_activeSelf && !child->_isDying) {
            SpreadActivity(*child, active);
        }
    }
}

void SceneTree::CreateAhead(Node& node) {
    const std::size_t start = _batches.size();
    GatherUncreated(node);
    SortBatch(start);

    for (std::size_t index = start; index < _batches.size(); ++index) {
        Component& component = *_batches[index];
        // An earlier creation step may have created or destroyed this one in the meantime.
        if (!component._isCreated && !component._isDying) {
            Create(component);
        }
    }
    _batches.resize(start);
}

void SceneTree::GatherUncreated(Node& node) {
    for (const std::unique_ptr<Component>& component : node._components) {
        if (!component->_isCreated) {
            _batches.push_back(component.get());
        }
    }
    for (const std::unique_ptr<Node>& child : node._children) {
        if (child->_activeSelf && !child->_isDying) {
            GatherUncreated(*child);
        }
    }
}

// Lower priorities come first. Equals keep the order in which they were gathered: depth first,
// with a node's own components before its children's.
void SceneTree::SortBatch(std::size_t start) {
    const std::span<Component*> batch = std::span(_batches).subspan(start);
    const auto priority = [](const Component* component) { return component->_type->priority; };

    if (std::ranges::is_sorted(batch, {}, priority)) {
        return;
    }
    // A stable sort allocates, so a small batch, such as a pooled thing's, is sorted in place,
    // by insertion, which keeps the order of equals too.
    constexpr std::size_t smallBatch = 64;
    if (batch.size() > smallBatch) {
        std::ranges::stable_sort(batch, {}, priority);
        return;
    }
    InsertionSort(batch, priority);
}

void SceneTree::RefreshActivity(Component& component) {
    const auto isInPlay = [&] { return component._node->_active && !component._isDying; };

    if (isInPlay() && !component._isCreated) {
        Create(component);
    }

    // Asked again, because OnCreate may have deactivated the node or destroyed the component.
    const bool shouldRun = isInPlay() && component._enabled;
    if (shouldRun == component._isRunning) {
        return;
    }

    // The flag and the queues change before the step runs, because a step can lead back here for
    // its own component. If Enqueue came after OnEnable, a component that deactivates its node
    // there would end up queued while it is not running.
    component._isRunning = shouldRun;
    if (shouldRun) {
        Enqueue(component);
        Guard(&component, [&] { component.OnEnable(); });
    } else {
        for (StepQueue& queue : _queues) {
            queue.Remove(component);
        }
        Guard(&component, [&] { component.OnDisable(); });
    }
}

void SceneTree::Create(Component& component) {
    // Marked first, so that a refresh caused by OnCreate does not create it a second time.
    component._isCreated = true;
    component._type->hasRun = true;
    Guard(&component, [&] { component.OnCreate(); });
}

void SceneTree::Enqueue(Component& component) {
    constexpr unsigned allSteps = (1U << Component::stepCount) - 1;
    const unsigned unusedSteps = component._type->unusedSteps;
    if (unusedSteps == allSteps) {
        return;
    }

    // Until its first-frame step has come, a component waits in that queue alone, so no physics or
    // frame step can run before it. Later enables go straight to the queues of the steps that its
    // type uses.
    if (!component._hadFirstFrame) {
        _queues[Component::FirstFrame].Add(component);
        return;
    }
    for (const auto step : {Component::PhysicsStep, Component::Frame, Component::AfterFrame}) {
        if ((unusedSteps & (1U << step)) == 0) {
            _queues[step].Add(component);
        }
    }
}

void SceneTree::Unqueue(Component& component, Component::Step step) {
    _queues[step].Remove(component);
}

void SceneTree::NoteMove(const Component& component) {
    for (StepQueue& queue : _queues) {
        queue.NoteMove(component);
    }
}

void SceneTree::RunFirstFrames() {
    while (Component* component = _queues[Component::FirstFrame].TakeNext()) {
        // Requeued before the step, so that a component that deactivates its node in OnFirstFrame
        // is taken out of its new queues again.
        component->_hadFirstFrame = true;
        Enqueue(*component);
        Guard(component, [&] { component->OnFirstFrame(); });
    }
}

void SceneTree::RunPhysicsSteps() {
    _queues[Component::PhysicsStep].Run(&Component::OnPhysicsStep);
}

void SceneTree::RunFrameSteps() {
    _queues[Component::Frame].Run(&Component::OnFrame);
}

void SceneTree::RunAfterFrameSteps() {
    _queues[Component::AfterFrame].Run(&Component::OnAfterFrame);
}

void SceneTree::DestroyLater(Ref<Object> nodeOrComponent, float delay) {
    _doomed.push_back({nodeOrComponent, Time::PreciseNow() + delay});
}

void SceneTree::DestroyDue() {
    // By index, since a teardown step may add to the list.
    for (std::size_t index = 0; index < _doomed.size(); ++index) {
        // A copy, since the list may reallocate while the steps run. If the object was destroyed
        // some other way, its reference is empty and the entry does nothing.
        const Doomed doomed = _doomed[index];
        if (doomed.due > Time::PreciseNow()) {
            continue;
        }
        if (const Ref<Node> node = doomed.object.As<Node>()) {
            DestroyNow(*node);
        } else if (const Ref<Component> component = doomed.object.As<Component>()) {
            DestroyNow(*component);
        }
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.object; });
}

void SceneTree::DestroyNow(Node& node) {
    if (node._isDying) {
        return;
    }

    // A step may put something new below the node, and that has to go as well.
    for (bool foundMore = true; foundMore;) {
        const std::size_t start = _batches.size();
        CollectForTeardown(node);
        foundMore = _batches.size() > start;
        TearDown(start);
    }

    // References stay valid through the teardown steps and are emptied only here. The memory then
    // passes to `_destroyedNodes` until FreeDestroyed.
    RetireTree(node);
    _destroyedNodes.push_back(Detach(node));
}

void SceneTree::DestroyNow(Component& component) {
    if (component._isDying) {
        return;
    }

    component._isDying = true;
    _batches.push_back(&component);
    TearDown(_batches.size() - 1);
    component.Retire();

    auto& siblings = component._node->_components;
    // Looked up only after the teardown, since its steps may add or remove siblings.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    _destroyedComponents.push_back(std::move(*place));
    siblings.erase(place);
}

void SceneTree::CollectForTeardown(Node& node) {
    node._isDying = true;
    node._active = false;
    for (const std::unique_ptr<Component>& component : node._components) {
        if (!std::exchange(component->_isDying, true)) {
            _batches.push_back(component.get());
        }
    }
    for (const std::unique_ptr<Node>& child : node._children) {
        CollectForTeardown(*child);
    }
}

void SceneTree::TearDown(std::size_t batchStart) {
    SortBatch(batchStart);
    const std::size_t end = _batches.size();

    // The caller has marked these components as dying, so the refresh disables the ones that run.
    // All are disabled before the first teardown step, and those that were never created get no
    // teardown.
    for (std::size_t index = batchStart; index < end; ++index) {
        RefreshActivity(*_batches[index]);
    }
    for (std::size_t index = batchStart; index < end; ++index) {
        Component& component = *_batches[index];
        if (component._isCreated) {
            Guard(&component, [&] { component.OnTeardown(); });
        }
    }
    _batches.resize(batchStart);
}

void SceneTree::RetireTree(Node& node) {
    node.Retire();
    for (const std::unique_ptr<Component>& component : node._components) {
        component->Retire();
    }
    for (const std::unique_ptr<Node>& child : node._children) {
        RetireTree(*child);
    }
}

void SceneTree::ActivateScene(Node& next) {
    // Switched first, so that steps run by the refresh already find the new scene here. The
    // refresh has to follow Attach, because it reads the new parent's activity.
    _scene = &next;
    Attach(Detach(next), *_everything);
    RefreshActivity(next);
}

void SceneTree::DestroyEverything() {
    DestroyNow(*_scene);
    DestroyNow(*_kept);
    _kept = &AddAnchor(*_everything);
    _scene = &AddAnchor(*_everything);
}

void SceneTree::FreeDestroyed() {
    _destroyedComponents.clear();
    _destroyedNodes.clear();
}

void SceneTree::FreeEverything() {
    // References into both trees are emptied before either is freed, so a destructor in one finds
    // no live reference into the other. No disable or teardown step runs here.
    RetireTree(*_everything);
    RetireTree(*_shelf);
    FreeDestroyed();
    _everything.reset();
    _shelf.reset();
}

} // namespace engine
