/*
 * Gives birth to particles, moves them and lets them die. Play and the two kinds of stop run
 * Begin, End or Clear here and, if asked, on the active nodes below. Whatever gives a system
 * something to do calls Wake, which lists it with ParticleSimulation; that calls Simulate each
 * frame until it returns false. A step moves the live particles, then turns elapsed time and
 * distance into a number of births, and last decides whether the system goes on, sleeps or removes
 * its node.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Time.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSimulation.h"

namespace engine {

SKERRY_REGISTER(ParticleSystem);

namespace {

/// Radians a second.
constexpr float flutterRate = 5;

/// A node that gets further than this in one frame was put there, and leaves no trail.
constexpr float longestStride = 3;

// SizeOf and ColorOf divide by the lifetime, so one that is drawn must not be zero.
constexpr float shortestLifetime = 0.001f;

// 0 turns points along z and 0.25 along x. Values above 1 simply go round again, which Emit relies
// on.
Vector3 AroundUp(float turns) {
    return {std::sin(2 * pi * turns), 0, std::cos(2 * pi * turns)};
}

/// Visits the systems on the active nodes below this one.
template <class Visit>
void ForEachSystemBelow(const Node& node, const Visit& visit) {
    for (const std::unique_ptr<Node>& child : node.ChildList()) {
        // An inactive child hides its whole branch, active nodes further down included.
        if (!child->IsActiveSelf()) {
            continue;
        }
        if (const Ref<ParticleSystem> system = child->Find<ParticleSystem>()) {
            visit(*system);
        }
        ForEachSystemBelow(*child, visit);
    }
}

} // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("shape", &ParticleSystem::shape);
    type.Field("duration", &ParticleSystem::duration);
    type.Field("delay", &ParticleSystem::delay);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("burst", &ParticleSystem::burst);
    type.Field("rate", &ParticleSystem::rate);
    type.Field("rateOverDistance", &ParticleSystem::rateOverDistance);
    type.Field("maxParticles", &ParticleSystem::maxParticles);
    type.Field("emitter", &ParticleSystem::emitter);
    type.Field("radius", &ParticleSystem::radius);
    type.Field("box", &ParticleSystem::box);
    type.Field("spread", &ParticleSystem::spread);
    type.Field("localSpace", &ParticleSystem::localSpace);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size);
    type.Field("stretch", &ParticleSystem::stretch);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("startColor", &ParticleSystem::startColor);
    type.Field("colors", &ParticleSystem::colors);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("wind", &ParticleSystem::wind);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("flutter", &ParticleSystem::flutter);
    type.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    type.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    type.Field("playOnEnable", &ParticleSystem::playOnEnable);
    type.Field("realTime", &ParticleSystem::realTime);
    type.Field("removeWhenDone", &ParticleSystem::removeWhenDone);
    type.Operation("Play", &ParticleSystem::PlayAll);
    type.Operation("Stop", &ParticleSystem::StopAll);
}

void ParticleSystem::Play(Reach reach) {
    Apply(&ParticleSystem::Begin, reach);
}

void ParticleSystem::Stop(Reach reach) {
    Apply(&ParticleSystem::End, reach);
}

void ParticleSystem::StopAndClear(Reach reach) {
    Apply(&ParticleSystem::Clear, reach);
}

// False straight after a stop, even while the last particles are still in flight; HasLife counts
// those.
bool ParticleSystem::IsPlaying() const {
    return !_isStopped && HasLife();
}

// The nodes below are searched only when this system itself has nothing left.
bool ParticleSystem::HasLife() const {
    bool hasLife = _isEmitting || !_particles.empty();
    if (!hasLife) {
        ForEachSystemBelow(*GetNode(), [&](const ParticleSystem& system) {
            hasLife |= system._isEmitting || !system._particles.empty();
        });
    }
    return hasLife;
}

void ParticleSystem::Emit(int count) {
    // Zero or negative when there is no room, and then the loop makes nothing.
    const int made = std::min(count, maxParticles - static_cast<int>(_particles.size()));
    const float firstAround = _random.Fraction();
    for (int index = 0; index < made; ++index) {
        // Divides by the number really made, so a circle stays even when the limit cuts a burst
        // short: 4 particles stand a quarter turn apart, from a random start.
        const float around = static_cast<float>(index) / static_cast<float>(made);
        _particles.push_back(MakeParticle(firstAround + around));
    }
    Wake();
}

// Replaces all live particles, without applying maxParticles. Their lifetime may be infinite.
void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    _particles.assign(particles.begin(), particles.end());
    Wake();
}

Vector3 ParticleSystem::SizeOf(const Particle& particle) const {
    // An age divided by infinity is 0, which would hold the particle at the curve's first value,
    // 0.3 by default. Its colour does stay at the gradient's start.
    if (std::isinf(particle.lifetime)) {
        return particle.size;
    }
    return particle.size * sizeOverLifetime.Evaluate(particle.age / particle.lifetime);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color * colorOverLifetime.Evaluate(particle.age / particle.lifetime);
}

void ParticleSystem::OnCreate() {
    constexpr int roomForTrail = 16;
    // The most that usually live at once: a burst of 5, and 10 a second living up to 1.5 seconds,
    // make 5 + 15 + 1 = 21. It only reserves memory; Emit keeps the limit.
    const int usualCount = burst + CeilToInt(rate * lifetime.max) + 1;
    _particles.reserve(
        Clamp(usualCount + (rateOverDistance > 0 ? roomForTrail : 0), 0, maxParticles));

    // One created ahead, hidden, takes its draws from the stream of looks when it is first shown,
    // which is when it would have been created, so that every later draw stays the same.
    if (GetNode()->IsActive()) {
        TakeDraws();
    }
    GetNode()->FindOrAdd<ParticleRenderer>();
}

void ParticleSystem::TakeDraws() {
    // Later draws come from this system's own stream, so the number of its particles does not
    // shift the draws of others.
    _random = Random::Looks().Fork();
    _hasDraws = true;
}

void ParticleSystem::OnEnable() {
    if (!_hasDraws) {
        TakeDraws();
    }
    if (playOnEnable) {
        Begin();
    }

    // Particles that it was given while inactive.
    if (!_particles.empty()) {
        Wake();
    }
}

void ParticleSystem::OnDisable() {
    Clear();
}

void ParticleSystem::Begin() {
    // A loop that is already running is left alone, so it can be played repeatedly without
    // starting over. One that does not loop starts again, and its live particles stay.
    if (!IsEnabled() || !GetNode()->IsActive() || (loop && _isEmitting)) {
        return;
    }

    _isEmitting = true;
    _isStopped = false;
    _isBurstDue = true;
    // Time below zero is the delay: RunEmitter makes nothing until it reaches zero.
    _time = -delay;
    _owed = 0;
    // Ground covered before this start must not count as a trail.
    _lastPosition.reset();
    Wake();
}

// Ends the births only; live particles fly on until their time is up.
void ParticleSystem::End() {
    _isEmitting = false;
    _isStopped = true;
}

void ParticleSystem::Clear() {
    End();
    _particles.clear();
}

void ParticleSystem::Wake() {
    // The flag keeps a system from being listed, and so moved, twice a frame. ParticleSimulation
    // clears it when it drops the system.
    if (!std::exchange(_isAwake, true)) {
        Service<ParticleSimulation>().Add(*this);
    }
}

void ParticleSystem::Apply(void (ParticleSystem::*operation)(), Reach reach) {
    (this->*operation)();
    if (reach == Reach::WithChildren) {
        ForEachSystemBelow(*GetNode(), [&](ParticleSystem& system) { (system.*operation)(); });
    }
}

bool ParticleSystem::Simulate() {
    if (!IsActiveAndEnabled()) {
        return false;
    }

    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    // Moving comes before emitting, so that a new particle is first drawn at its birthplace, with
    // an age of 0.
    MoveParticles(seconds);
    if (_isEmitting) {
        RunEmitter(seconds);
    }

    if (!removeWhenDone) {
        return _isEmitting || !_particles.empty();
    }
    // Systems below count too, so the node is not taken away while their particles are still in
    // flight. Until then this one stays awake, even with none of its own.
    const bool hasLife = HasLife();
    if (!hasLife && deactivateWhenDone) {
        GetNode()->SetActive(false);
    } else if (!hasLife) {
        Destroy(GetNode());
    }
    return hasLife;
}

void ParticleSystem::MoveParticles(float seconds) {
    if (_particles.empty()) {
        return;
    }

    // Gravity and wind keep their directions in the world, in either space.
    const Node& node = *GetNode();
    // In local space the node's matrix is applied at drawing, so a world direction is first turned
    // back into the node's. In world space only the node's scale is applied.
    const auto inOwnSpace = [&](Vector3 vector) {
        return localSpace ? node.InverseTransformDirection(vector) : vector * node.WorldScale();
    };
    // This changes the velocity, while drift and weave move the position directly; drag therefore
    // slows a fall but not the wind.
    const Vector3 fall = inOwnSpace(-axis::up * gravity * seconds);
    const Vector3 drift = inOwnSpace(wind * seconds);
    const Vector3 weave = inOwnSpace(axis::right * flutter * seconds);
    // The exponential makes drag independent of the frame rate: a drag of 2 leaves 37% of the
    // speed after half a second, in one step or in many.
    const float kept = std::exp(-drag * seconds);

    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + fall;
        particle.position += particle.velocity * seconds + drift;
        particle.rotation += particle.spin * seconds;
        if (flutter != 0) {
            // Its yaw is random, which keeps neighbours out of step.
            const float offset = particle.rotation.y * degreesToRadians;
            particle.position += weave * std::sin(particle.age * flutterRate + offset);
        }
    }
    // Comes after ageing, so that survivors have an age below their lifetime when they are drawn.
    // An infinite lifetime is never reached.
    std::erase_if(_particles, [](const Particle& each) { return each.age >= each.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
    const float before = std::exchange(_time, _time + seconds);
    if (_time < 0) {
        return;
    }

    // The part of this step that lies after the delay and, without a loop, before the end. A step
    // from -0.02 to 0.03 counts 0.03 seconds; with a duration of 1, one from 0.98 to 1.03 counts
    // 0.02.
    const float emitting = (loop ? _time : std::min(_time, duration)) - std::max(before, 0.0f);
    _owed += rate * emitting;
    if (rateOverDistance > 0) {
        _owed += rateOverDistance * TakeDistanceTravelled();
    }

    // The fraction is carried over, or low rates would make nothing: at 0.16 a frame, the seventh
    // frame reaches 1.12, makes one and keeps 0.12.
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    if (const int count = due + (std::exchange(_isBurstDue, false) ? burst : 0); count > 0) {
        Emit(count);
    }

    if (_time >= duration) {
        // The surplus goes into the next round, 1.03 becoming 0.03 for a duration of 1, so that
        // loops do not drift. A duration of 0 cannot be wrapped; without a loop it gives the burst
        // and stops.
        _time = duration > 0 ? Repeat(_time, duration) : 0;
        _isEmitting = loop;
        _isBurstDue = loop;
    }
}

float ParticleSystem::TakeDistanceTravelled() {
    const Vector3 position = Position();
    // The first call after a start has no earlier position and measures 0.
    const float distance = glm::distance(position, _lastPosition.value_or(position));
    // Stored after a jump as well, so that the next frame measures from the new place.
    _lastPosition = position;
    return distance < longestStride ? distance : 0;
}

// Gives a place in the node's space and, as the velocity, a direction of length 1 that
// MakeParticle multiplies by the speed.
Particle ParticleSystem::LeaveEmitter(float aroundCircle) {
    Particle particle;
    switch (emitter) {
    case EmitterShape::Cone:
        particle.position = AroundUp(_random.Fraction());
        // The root spreads them evenly over the disc: a quarter of its area lies within half the
        // radius, and a draw of 0.25 gives just that half.
        particle.position *= radius * std::sqrt(_random.Fraction());
        particle.velocity = UpWithinSpread();
        break;
    case EmitterShape::Sphere:
        particle.velocity = _random.OnUnitSphere();
        // Volume grows with the cube, hence the cube root: a draw of 0.125 gives half the radius.
        particle.position = particle.velocity * radius * std::cbrt(_random.Fraction());
        break;
    case EmitterShape::Circle: {
        const float rise = _random.Range(0.0f, spread) * degreesToRadians;
        particle.position = AroundUp(aroundCircle) * radius;
        // Cosine and sine keep the length at 1: a rise of 30 degrees goes 0.87 outward and 0.5 up.
        particle.velocity = AroundUp(aroundCircle) * std::cos(rise) + axis::up * std::sin(rise);
        break;
    }
    case EmitterShape::Box:
        particle.position =
            box * (Vector3{_random.Fraction(), _random.Fraction(), _random.Fraction()} - 0.5f);
        particle.velocity = UpWithinSpread();
        break;
    }
    return particle;
}

Particle ParticleSystem::MakeParticle(float aroundCircle) {
    Particle particle = LeaveEmitter(aroundCircle);
    particle.velocity *= speed.Draw(_random);
    particle.size = stretch * size.Draw(_random);
    particle.lifetime = std::max(lifetime.Draw(_random), shortestLifetime);
    particle.color = startColor;
    if (!colors.empty()) {
        particle.color = startColor * colors[_random.Range(0, static_cast<int>(colors.size()))];
    }

    particle.rotation.y = _random.Range(0.0f, 360.0f);
    if (spin.max > 0) {
        particle.rotation = ToEuler(_random.Rotation());
        particle.spin = _random.OnUnitSphere();
        particle.spin *= spin.Draw(_random);
    }

    // The node's pose is applied once, here, so particles stay behind when it moves on. Those in
    // local space get it at each drawing instead.
    if (!localSpace) {
        const Node& node = *GetNode();
        particle.position = node.TransformPoint(particle.position);
        // The direction is not normalised afterwards, so a node at twice the scale throws its
        // particles twice as fast.
        particle.velocity = TransformVector(node.WorldMatrix(), particle.velocity);
        // A mirrored node has a negative scale, which must not make sizes negative.
        particle.size *= glm::abs(node.WorldScale());
    }
    return particle;
}

Vector3 ParticleSystem::UpWithinSpread() {
    // The root keeps directions from crowding round the middle: with a spread of 40 degrees, a
    // draw of 0.25 tilts by 20.
    const float tilt = spread * degreesToRadians * std::sqrt(_random.Fraction());
    return AroundUp(_random.Fraction()) * std::sin(tilt) + axis::up * std::cos(tilt);
}

} // namespace engine
