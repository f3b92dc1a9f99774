#pragma once

#include "effects/Prelude.h"
#include "engine/graphics/Material.h"
#include "engine/particles/ParticleSystem.h"

namespace effects {

/// A jet of water along the node's forward axis, as far as the first thing that it hits. It is a
/// chain of needles in the local-space particle system beside it, so the node must be of unit
/// scale. Its user sets `MaxLength`, aims it, and activates it.
class WaterStream final : public Component {
public:
    /// A `JetNeedleMesh` is wide enough to make up for this.
    static constexpr float needleThickness = 0.001f;

    static void Describe(Type<WaterStream>& type);

    /// The distance from one needle to the next.
    float ParticlesPerUnit() const { return laserScale / particlesPerUnit; }

    /// Leaves the jet where it is to dissolve. It cannot be used again.
    void DisablePrepare();

    LayerMask hitLayer;
    float particlesPerUnit = 2;
    bool useCurve = false;
    float curveMagnitude = 1; ///< Twice the height of the arc.
    float laserScale = 1;
    Color laserColor;
    Ref<Node> HitEffect;   ///< The splash at the far end.
    Ref<Node> FlashEffect; ///< Plays from the first hit on.
    float HitOffset = 0;   ///< How far the splash stands off the surface.
    float MaxLength = 0;

private:
    using Systems = std::vector<Ref<ParticleSystem>>;

    void OnFirstFrame() override;
    void OnFrame() override;

    void UpdateJet();
    void LayChain(Vector3 end, float length);
    int NeedlesFor(float length) const;
    Particle MakeNeedle(int index, int count) const;

    bool UpdateSaver = false; ///< The jet is frozen.
    Ref<ParticleSystem> laserPS;
    Systems Flash;
    Systems Hit;
    Ref<Material> laserMat;
    std::vector<Particle> particles;
    float dissovleTimer = 0;
    bool startDissovle = false;
};

} // namespace effects
