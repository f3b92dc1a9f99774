/*
 * Gives game code its handle on a simulated `Body`: settings, pose, velocity and forces. While
 * physics moves the body, its pose is read and written in `Body`; otherwise the node holds it.
 * Forces are only queued as impulses, and changes to mass or gravity only raise a flag for the
 * world to act on. Node changes are handled lazily too: `OnTransformChanged` marks the body stale,
 * and `IsSimulated` catches up before answering, so methods call it before they touch the pose.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/base/Time.h"
#include "engine/physics/simulation/PhysicsWorld.h"

namespace engine {
namespace {

// Brings the four modes down to one impulse. Modes that ignore mass are multiplied by it, to
// cancel the division when an impulse becomes a change of speed. With a step of 0.02 and a mass of
// 2, an acceleration of 10 gives 0.4, which changes the speed by 0.2.
Vector3 ImpulseOf(Vector3 force, ForceMode mode, float mass) {
    const bool actsForAStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    return force * (actsForAStep ? Time::PhysicsStep() : 1) * (ignoresMass ? mass : 1);
}

} // namespace

SKERRY_REGISTER(Rigidbody);

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Priority(PhysicsWorld::priority);
    type.Field("mass", &Rigidbody::_mass);
    type.Field("isKinematic", &Rigidbody::_isKinematic);
    type.Field("isUpright", &Rigidbody::_isUpright);
    type.Field("useGravity", &Rigidbody::_useGravity);
    type.Field("drag", &Rigidbody::_drag);
    type.Field("angularDrag", &Rigidbody::_angularDrag);
    type.Operation("SetKinematic", &Rigidbody::SetKinematic);
    type.Operation("AddForce", &Rigidbody::AddForce);
}

Rigidbody::Rigidbody() : _body(std::make_unique<Body>(this)) {}

// Defaulted here because `unique_ptr` needs the full type of `Body` to delete it, and the header
// only declares it.
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
    if (Accept(std::isfinite(mass) && mass > 0, "mass")) {
        _mass = mass;
        _body->needsRebuilding = true;
    }
}

void Rigidbody::SetKinematic(bool isKinematic) {
    // Setting the value it already has must not stop the body or drop its waiting pushes.
    if (std::exchange(_isKinematic, isKinematic) != isKinematic) {
        _body->Stop();
        Reconfigure();
    }
}

void Rigidbody::SetUpright(bool isUpright) {
    _isUpright = isUpright;
    Reconfigure();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    _body->needsRebuilding = true;
}

Vector3 Rigidbody::Position() const {
    return IsSimulated() ? _body->pose.position : GetNode()->Position();
}

Quaternion Rigidbody::Rotation() const {
    return IsSimulated() ? _body->pose.rotation : GetNode()->Rotation();
}

void Rigidbody::SetPosition(Vector3 position) {
    if (!Accept(IsFinite(position), "position")) {
        return;
    }
    if (IsSimulated()) {
        // This sets the poses before and after the step as well, so the node jumps and does not
        // glide from the old place.
        _body->TeleportTo(position);
        Service<PhysicsWorld>().Publish(*_body);
    } else {
        GetNode()->SetPosition(position);
    }
}

void Rigidbody::SetRotation(Quaternion rotation) {
    if (!Accept(IsFinite(rotation), "rotation")) {
        return;
    }
    if (IsSimulated()) {
        _body->TeleportTo(Normalized(rotation));
        Service<PhysicsWorld>().Publish(*_body);
    } else {
        GetNode()->SetRotation(Normalized(rotation));
    }
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    // Moves made every frame are smooth as they are; those made every step need the glide.
    if (!IsSimulated() || !Service<PhysicsWorld>().IsStepping()) {
        SetRotation(rotation);
    } else if (Accept(IsFinite(rotation), "rotation")) {
        // Only the present pose changes. The pose before the step stays, which leaves the node
        // something to glide from.
        _body->pose.rotation = Normalized(rotation);
        _body->isDisturbed = true;
    }
}

Vector3 Rigidbody::Velocity() const {
    return _body->velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    // `Accept` comes first, so a bad value is reported even for a body that ignores the write.
    if (Accept(IsFinite(velocity), "velocity") && !_isKinematic) {
        _body->velocity = velocity;
        _body->isDriven = true;
        _body->isDisturbed = true;
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    return _body->angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (Accept(IsFinite(velocity), "angular velocity") && !_isKinematic && !_isUpright) {
        _body->angularVelocity = velocity;
        _body->isDisturbed = true;
    }
}

bool Rigidbody::IsGrounded() const {
    return _body->isGrounded;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (Accept(IsFinite(force), "force") && IsSimulated()) {
        _body->pushes.push_back({ImpulseOf(force, mode, _mass), std::nullopt});
    }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (Accept(IsFinite(force + position), "force") && IsSimulated()) {
        _body->pushes.push_back({ImpulseOf(force, mode, _mass), position});
    }
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, ForceMode mode) {
    const Vector3 away = Position() - center;
    // Fades in a straight line: at 4 from the centre with a radius of 10 the strength is 0.6, and
    // from 10 outwards it is 0. The test also avoids dividing by a radius of 0.
    const float strength = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
    // A body right at the centre has no direction to normalize, so it is pushed up.
    const Vector3 direction = Approximately(away, Vector3()) ? axis::up : glm::normalize(away);
    AddForce(direction * force * strength, mode);
}

void Rigidbody::OnEnable() {
    // `Describe` exposes the field itself, so a mass may arrive without passing through `SetMass`.
    if (!Accept(std::isfinite(_mass) && _mass > 0, "mass")) {
        _mass = 1;
    }
    Service<PhysicsWorld>().Add(*_body);
}

void Rigidbody::OnDisable() {
    Service<PhysicsWorld>().Remove(*_body);
}

void Rigidbody::OnTransformChanged() {
    if (_body->IsSimulated()) {
        Service<PhysicsWorld>().MarkStale(*_body);
    }
}

bool Rigidbody::IsSimulated() const {
    if (_body->isStale) {
        Service<PhysicsWorld>().FollowNode(*_body);
    }
    return _body->IsSimulated();
}

void Rigidbody::Reconfigure() {
    if (_body->isEnabled) {
        Service<PhysicsWorld>().Reclassify(*_body);
    }
}

bool Rigidbody::Accept(bool isSound, std::string_view what) const {
    if (!isSound) {
        Faults::Report(this, fmt::format("the body was given an impossible {}", what));
    }
    return isSound;
}

tween::Tween tween::Rotate(Ref<Rigidbody> body, Quaternion to, float duration) {
    // The tween reads its start value when it begins, which is the time to read the body's too.
    const auto from = std::make_shared<Quaternion>();
    const auto begin = [=] {
        *from = body->Rotation();
        return 0.0f;
    };
    // The last call passes `to` itself, so the turn ends free of rounding from `slerp`.
    const auto turn = [=](float t) { body->MoveRotation(t == 1 ? to : glm::slerp(*from, to, t)); };
    return Property<float>(body, begin, turn, 1, duration);
}

} // namespace engine
