#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// The components that are due one kind of step, by priority and then in scene order. They may
/// join and leave while the queue runs.
class StepQueue {
public:
    explicit StepQueue(Component::Step step) : _step(step) {}

    /// Both do nothing when there is nothing to do.
    void Add(Component& component);
    void Remove(Component& component);

    /// To be called when a component's place in the scene has changed.
    void NoteMove(const Component& component);

    /// Steps those that are in the queue now. Whoever joins meanwhile waits for the next run.
    void Run(void (Component::*step)());

    /// Takes out the first in order, newcomers included; null when the queue is empty.
    Component* TakeNext();

private:
    static bool RunsBefore(const Component* a, const Component* b);

    int& SlotOf(Component& component) const { return component._queueSlots[_step]; }
    void Settle();
    void MergeNewcomers();

    Component::Step _step;

    /// The first `_settledCount` are in order, and the rest are newcomers. Leaving leaves a null.
    std::vector<Component*> _entries;
    std::vector<Component*> _merged;
    std::size_t _settledCount = 0;
    std::size_t _takenCount = 0;
    bool _hasGaps = false;
    bool _isOutOfOrder = false;
};

} // namespace engine
