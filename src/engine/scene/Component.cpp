/*
 * Gives components their routines, repeating calls, switches and type look-ups, mostly by handing
 * the work to the scene tree and the routine runner. Routines and repeating calls are each tied to
 * a counter in the component, and raising it ends them. What is learned about a type, its kinship
 * and its unused steps, is kept in the shared type record, so one component's answer serves all of
 * that type.
 */
#include "engine/scene/Component.h"

#include "engine/base/MainThread.h"
#include "engine/base/Time.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Service.h"

namespace engine {
namespace {

Routine CallRepeatedly(double due, float period, Callback<> call) {
    while (true) {
        co_await Wait{Wait::Kind::GameTime, due};
        call();
        // Calls that were missed are not made up. With a period of 0.5 and a call due at 10,
        // running at 10.1 gives 10.5 next, but running at 12 gives 12.
        due = std::max(due + period, Time::PreciseNow());
    }
}

} // namespace

std::size_t detail::NewLookupNumber() {
    MainThread::Assert("Numbering a class for look-ups");
    static std::size_t count = 0;
    return count++;
}

// The answer is stored for the whole type, so `test` may depend only on the object's class, not on
// its state.
bool Component::LearnKind(std::size_t number, bool (*test)(Component&)) {
    MainThread::Assert("Learning the kinship of a type");
    const bool isKind = test(*this);
    if (_type == nullptr) {
        return isKind; // Not on a node yet, so its type is not known.
    }

    using Kinship = TypeInfo::Kinship;
    std::vector<Kinship>& kinship = _type->kinship;
    if (number >= kinship.size()) {
        kinship.resize(number + 1, Kinship::Unasked);
    }
    kinship[number] = isKind ? Kinship::Is : Kinship::IsNot;
    return isKind;
}

std::string Component::Label() const {
    return _node != nullptr ? _node->Path() + " (" + _type->name + ")" : Object::Label();
}

void Component::SetEnabled(bool enabled) {
    // Before the creation step only the flag is kept; there is no activity to refresh yet.
    _enabled = enabled;
    if (_isCreated) {
        Service<SceneTree>().RefreshActivity(*this);
    }
}

RoutineHandle Component::Start(Routine routine) {
    if (!_node->IsActive() || _isDying) {
        return {};
    }
    return Service<RoutineRunner>().Start(std::move(routine), *this, _routineEra);
}

void Component::StopAllRoutines() {
    ++_routineEra;
}

RoutineHandle Component::CallEvery(float delay, float period, Callback<> call) {
    Routine routine = CallRepeatedly(Time::PreciseNow() + delay, period, std::move(call));
    // Unlike Start, this does not ask whether the node is active, and its own counter lets
    // repeating calls outlast StopAllRoutines.
    return Service<RoutineRunner>().Start(std::move(routine), *this, _repeatEra);
}

void Component::CancelRepeatingCalls() {
    ++_repeatEra;
}

void Component::WatchTransform() {
    // Changes spread only through nodes whose world pose is up to date.
    _node->WorldMatrix();
    _node->_isWatched = true;
    _isWatching = true;
}

// Reaching one of these proves that the type does not override it.

void Component::OnFirstFrame() {
    MarkUnused(FirstFrame);
}

void Component::OnPhysicsStep() {
    MarkUnused(PhysicsStep);
}

void Component::OnFrame() {
    MarkUnused(Frame);
}

void Component::OnAfterFrame() {
    MarkUnused(AfterFrame);
}

void Component::MarkUnused(Step step) {
    // The bit spares later components of this type the step, and Unqueue removes this one. The
    // base steps are private, so an override cannot call them and mark its own type by mistake.
    _type->unusedSteps |= 1U << step;
    Service<SceneTree>().Unqueue(*this, step);
}

void Destroy(Ref<Component> component, float delay) {
    if (component) {
        Service<SceneTree>().DestroyLater(component, delay);
    }
}

void DestroyNow(Ref<Component> component) {
    if (component) {
        Service<SceneTree>().DestroyNow(*component);
    }
}

} // namespace engine
