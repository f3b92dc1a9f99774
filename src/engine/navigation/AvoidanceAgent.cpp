#include "engine/navigation/AvoidanceAgent.h"

#include "engine/base/Time.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/Service.h"

namespace engine {
namespace {

/// Well under a right angle, so that every sidestep is still a step forward.
constexpr float sharpestSidestep = 55;
constexpr float sidestepRate = 360; ///< Degrees a second.

/// Agents aim to pass this much further apart than they are wide.
constexpr float elbowRoom = 1.35f;

/// Those that would meet nearly square on all keep to the right, so that no two dither.
constexpr float squareOn = 0.1f;

} // namespace

SKERRY_REGISTER(AvoidanceAgent);

void AvoidanceAgent::Describe(Type<AvoidanceAgent>& type) {
    type.Priority(NavigationWorld::priority);
    type.Field("radius", &AvoidanceAgent::radius);
    type.Field("timeHorizon", &AvoidanceAgent::timeHorizon);
    type.Field("priority", &AvoidanceAgent::priority);
    type.Field("locked", &AvoidanceAgent::locked);
}

void AvoidanceAgent::SetDesiredVelocity(Vector3 velocity) {
    if (!IsFinite(velocity)) {
        Faults::Report(this, "the agent was given a velocity that is not finite");
        return;
    }
    if (!IsWalking()) {
        _turn = 0;
    }
    _desired = Horizontal(velocity);
    _toldInFrame = Time::FrameCount();

    float sidestep = 0;
    const Vector3 position = Position();
    for (const Ref<AvoidanceAgent>& other : Service<NavigationWorld>().agents) {
        if (other != this) {
            sidestep += SidestepFor(*other, other->Position() - position);
        }
    }
    _turn =
        MoveTowards(_turn, Clamp(sidestep, -1, 1) * sharpestSidestep, sidestepRate * Time::Delta());
}

Vector3 AvoidanceAgent::Velocity() const {
    if (!IsWalking()) {
        return {};
    }
    return _turn == 0 ? _desired : FromYaw(_turn) * _desired;
}

void AvoidanceAgent::OnEnable() {
    Service<NavigationWorld>().agents.emplace_back(this);
}

void AvoidanceAgent::OnDisable() {
    std::erase(Service<NavigationWorld>().agents, this);
}

bool AvoidanceAgent::IsWalking() const {
    return !locked && Time::FrameCount() - _toldInFrame <= 1;
}

float AvoidanceAgent::SidestepFor(const AvoidanceAgent& other, Vector3 offset) const {
    constexpr float storey = 2;
    constexpr float urgencyGain = 3;

    const Vector3 closing = _desired - (other.IsWalking() ? other._desired : Vector3());
    const float approach = glm::dot(offset, closing);
    if (approach <= 0 || approach >= timeHorizon * SquaredLength(closing) ||
        glm::dot(offset, _desired) <= 0 || std::abs(offset.y) > storey) {
        return 0;
    }

    // Where the other will be, seen from here, when the two are nearest.
    const float time = approach / SquaredLength(closing);
    const Vector3 miss = Horizontal(offset - closing * time);
    const float room = (radius + other.radius) * elbowRoom;
    if (glm::length(miss) >= room) {
        return 0;
    }

    const float priorities = priority + other.priority;
    const float share = other.IsWalking() && priorities > 0 ? other.priority / priorities : 1;
    const float urgency = (1 - glm::length(miss) / room) * (1 - time / timeHorizon);
    const bool passesOnTheRight =
        glm::dot(miss, Normalized(glm::cross(axis::up, _desired))) > squareOn;
    return (passesOnTheRight ? -1.0f : 1.0f) * Clamp01(urgency * share * urgencyGain);
}

} // namespace engine
