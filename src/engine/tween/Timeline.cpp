/*
 * Plays other tweens on one clock. Insert takes a member over and files it by start time, and the
 * total duration grows to hold it. Show turns progress into a time, compares that with the time
 * shown last, and seeks the members forwards or backwards. A new loop rewinds the members, so that
 * they can play again.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>

namespace engine::tween {

Timeline::Timeline(Ref<Object> target) : Playback(target, 0) {
    SetEase(Ease::Linear, defaultOvershoot);
}

void Timeline::Append(Playback& member) {
    _lastAppendedAt = _duration;
    Join(member);
}

void Timeline::Join(Playback& member) {
    Insert(_lastAppendedAt, member);
}

void Timeline::Insert(float time, Playback& member) {
    if (!CanTake(member)) {
        return;
    }
    member._sequence = this;
    // An endless member would have no finite length, and the length is needed below.
    if (member.IsEndless()) {
        member._loops = 1;
    }
    if (member.isSpeedBased && member.IsLive()) {
        member.Prepare();
    }

    // A waiting member's time is negative, so a delay of 0.5 s inserted at 2 s gives a start of
    // 2.5 s.
    const double delay = -member._time;
    const Entry added{std::max(time, 0.f) + delay, member.Length() > 0, &member};
    const auto order = [](const Entry& entry) { return std::pair(entry.start, entry.takesTime); };
    // Goes behind its equals, which keeps the order of adding. At the same start `false` sorts
    // first, so a callback precedes a tween.
    _entries.insert(std::ranges::upper_bound(_entries, order(added), {}, order), added);
    _duration = std::max(_duration, static_cast<float>(added.start + member.Length()));
}

void Timeline::AppendInterval(float seconds) {
    _lastAppendedAt = _duration;
    _duration += std::max(seconds, 0.f);
}

void Timeline::Show(float t, int /*increments*/) {
    // At the end no rounding may leave a member short of its own.
    const double time = t >= 1 ? infinity : Eased(t) * _duration;
    if (time < std::exchange(_shownTime, time)) {
        RunBackwards(time);
    } else {
        RunForwards(time);
    }
}

void Timeline::ShowRewound() {
    _shownTime = 0;
    // Puts every started member before its start, so each is rewound, the latest first.
    RunBackwards(-infinity);
}

void Timeline::OnNewLoop() {
    ShowRewound();
}

void Timeline::OnEnd() {
    for (const Entry& entry : _entries) {
        if (entry.member) {
            entry.member->End();
        }
    }
}

bool Timeline::CanTake(const Playback& member) const {
    // Walks outwards through the enclosing sequences, so that none can come to contain itself.
    for (const Playback* outer = this; outer != nullptr; outer = outer->_sequence) {
        if (outer == &member) {
            return false;
        }
    }
    return !member.IsInSequence() && !member._isStarted;
}

// Both walk by index and copy each entry, because a member's callback may add to the list.

void Timeline::RunForwards(double time) {
    // Asks IsLive at each step, since a member's callback may end the sequence.
    for (std::size_t index = 0; index < _entries.size() && IsLive(); ++index) {
        const Entry entry = _entries[index];
        if (entry.start > time + timeTolerance) {
            break;
        }
        if (entry.member && entry.member->IsActive()) {
            entry.member->Seek(time - entry.start);
        }
    }
}

void Timeline::RunBackwards(double time) {
    for (std::size_t index = _entries.size(); index > 0 && IsLive(); --index) {
        const Entry entry = _entries[index - 1];
        Playback* member = entry.member.Get();
        if (member == nullptr || !member->IsLive() || !member->_isStarted) {
            continue;
        }

        const double memberTime = time - entry.start;
        if (memberTime < 0) {
            member->Rewind();
        } else if (memberTime + timeTolerance < member->Length()) {
            member->_isFinished = false;
            member->Seek(memberTime);
        }
    }
}

} // namespace engine::tween
