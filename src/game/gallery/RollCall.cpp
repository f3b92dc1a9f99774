/*
 * Looks up a node by key and punches its scale, or logs a warning if none is found.
 */
#include "game/gallery/RollCall.h"

namespace game {
namespace {

constexpr float hop = 0.2f;
constexpr float hopSeconds = 0.6f;

} // namespace

SKERRY_REGISTER(RollCall);

void RollCall::Describe(Type<RollCall>& type) {
    type.Field("_registry", &RollCall::_registry).Required();
    type.Operation("Call", &RollCall::Call);
}

void RollCall::Call(const std::string& key) {
    const Ref<Node> called = _registry->Get<Node>(key);
    if (!called) {
        Log::Warning("{} lists nothing under \"{}\"", Label(), key);
        return;
    }
    // Finishes a hop still running, so that the next does not start from a half-swollen scale.
    tween::Complete(called);
    tween::PunchScale(called, Vector3(hop), hopSeconds);
}

} // namespace game
