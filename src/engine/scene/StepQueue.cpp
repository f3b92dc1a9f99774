/*
 * Keeps components in stepping order while letting them join or leave in the middle of a run.
 * Joining appends and leaving blanks an entry, so indices hold still while steps execute. Settle
 * restores the order: Run calls it first, TakeNext when there are newcomers or moves. A queued
 * component stores its own index into `_entries`, which Settle rewrites after reordering.
 */
#include "engine/scene/StepQueue.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int notQueued = -1;

} // namespace

void StepQueue::Add(Component& component) {
    if (SlotOf(component) == notQueued) {
        SlotOf(component) = static_cast<int>(_entries.size());
        _entries.push_back(&component);
    }
}

void StepQueue::Remove(Component& component) {
    if (SlotOf(component) != notQueued) {
        _entries[SlotOf(component)] = nullptr;
        SlotOf(component) = notQueued;
        _hasGaps = true;
    }
}

void StepQueue::NoteMove(const Component& component) {
    _isOutOfOrder = _isOutOfOrder || component._queueSlots[_step] != notQueued;
}

void StepQueue::Run(void (Component::*step)()) {
    Settle();
    // The walk goes by index because a step may append, which can reallocate the vector; the bound
    // keeps newcomers out.
    for (std::size_t index = 0; index < _settledCount; ++index) {
        if (Component* component = _entries[index]) {
            Guard(component, [&] { (component->*step)(); });
        }
    }
}

Component* StepQueue::TakeNext() {
    // Gaps alone call for no settling, since each taking leaves one that `_takenCount` has already
    // passed.
    if (_isOutOfOrder || _settledCount < _entries.size()) {
        Settle();
    }
    while (_takenCount < _entries.size()) {
        if (Component* component = _entries[_takenCount++]) {
            Remove(*component);
            return component;
        }
    }
    return nullptr;
}

// The lower priority number goes first, so -10 runs ahead of 0. Ties fall to the scene, and within
// one node to `_order`.
bool StepQueue::RunsBefore(const Component* a, const Component* b) {
    if (a->_type->priority != b->_type->priority) {
        return a->_type->priority < b->_type->priority;
    }
    return a->_node == b->_node ? a->_order < b->_order : a->_node->Precedes(*b->_node);
}

void StepQueue::Settle() {
    if (!_hasGaps && !_isOutOfOrder && _settledCount == _entries.size()) {
        return;
    }

    const auto settledEnd = _entries.begin() + static_cast<std::ptrdiff_t>(_settledCount);
    // Counted before the nulls are erased, as the boundary must shrink with them: [A, null, B | C]
    // goes from 3 settled to 2.
    _settledCount -= std::count(_entries.begin(), settledEnd, nullptr);
    std::erase(_entries, nullptr);

    if (_isOutOfOrder) {
        std::ranges::sort(_entries, RunsBefore);
    } else {
        MergeNewcomers();
    }

    for (std::size_t index = 0; index < _entries.size(); ++index) {
        SlotOf(*_entries[index]) = static_cast<int>(index);
    }
    _settledCount = _entries.size();
    _takenCount = 0;
    _hasGaps = false;
    _isOutOfOrder = false;
}

/// Comparing means climbing the tree, so each newcomer's place is found by bisection.
void StepQueue::MergeNewcomers() {
    const auto newcomers = _entries.begin() + static_cast<std::ptrdiff_t>(_settledCount);
    std::sort(newcomers, _entries.end(), RunsBefore);

    _merged.clear();
    auto settled = _entries.begin();
    for (auto newcomer = newcomers; newcomer != _entries.end(); ++newcomer) {
        const auto place = std::upper_bound(settled, newcomers, *newcomer, RunsBefore);
        _merged.insert(_merged.end(), settled, place);
        _merged.push_back(*newcomer);
        // The newcomers are sorted, so the next one cannot belong before this place.
        settled = place;
    }
    _merged.insert(_merged.end(), settled, newcomers);
    _entries.swap(_merged);
}

} // namespace engine
