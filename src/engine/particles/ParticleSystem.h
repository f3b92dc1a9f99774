#pragma once

#include "engine/particles/ParticleRecipe.h"
#include "engine/scene/Component.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Particle {
    Vector3 position{}; ///< In the world, or relative to the node for a local-space system.
    Vector3 velocity{};
    Vector3 size{1, 1, 1};
    Vector3 rotation{}; ///< Euler angles.
    Vector3 spin{};
    Color color;
    float age = 0;

    /// A particle that lives for ever keeps its size, and takes the first colour over its lifetime.
    float lifetime = infinity;
};

/// Whether an operation also reaches the particle systems on the nodes below.
enum class Reach { WithChildren, Alone };

/// Throws out little lit solids by its recipe, whose fields are its own; see docs/animation.md.
/// It is drawn by the `ParticleRenderer` beside it, which it adds if there is none.
class ParticleSystem final : public Component, public ParticleRecipe {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Starts emitting from the beginning. A looping system that is emitting just goes on, and an
    /// inactive one does nothing.
    void Play(Reach reach = Reach::WithChildren);

    /// Stops emitting. Live particles live on.
    void Stop(Reach reach = Reach::WithChildren);
    void StopAndClear(Reach reach = Reach::WithChildren);

    /// From `Play` until it is stopped, or until a one-off's last particle is gone.
    bool IsPlaying() const;

    /// Whether it, or any system below it, is emitting or has particles.
    bool HasLife() const;

    /// Makes particles at once, playing or not.
    void Emit(int count);

    std::span<const Particle> Particles() const { return _particles; }

    /// Replaces all particles. They then move and age like any others.
    void SetParticles(std::span<const Particle> particles);

    /// A particle's size and colour as they are drawn, at its age.
    Vector3 SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    bool playOnEnable = true;
    bool realTime = false; ///< Goes on while the game is paused.

    /// Destroys the node once it has played and it and the systems below it have no life left.
    bool removeWhenDone = false;

    /// With `removeWhenDone`, only deactivates the node, for whoever plays it again.
    bool deactivateWhenDone = false;

private:
    friend class ParticleSimulation;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Begin();
    void End();
    void Clear();
    void Wake();
    void TakeDraws();
    void Apply(void (ParticleSystem::*operation)(), Reach reach);

    /// Gives whether there is more to do in the next frame.
    bool Simulate();
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    float TakeDistanceTravelled();
    Particle MakeParticle(float aroundCircle);

    /// A particle with only its place on the emitter, and its direction as its velocity.
    Particle LeaveEmitter(float aroundCircle);
    Vector3 UpWithinSpread();
    void PlayAll() { Play(); }
    void StopAll() { Stop(); }

    std::vector<Particle> _particles;
    Random _random{0};
    bool _hasDraws = false; ///< Whether `_random` was forked from the stream of looks yet.
    std::optional<Vector3> _lastPosition;
    float _time = 0; ///< Since the end of the delay.
    float _owed = 0; ///< The fraction of a particle that the rates have built up.
    bool _isEmitting = false;
    bool _isStopped = true;
    bool _isBurstDue = false;
    bool _isAwake = false;
};

} // namespace engine
