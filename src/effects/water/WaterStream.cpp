/*
 * Draws a straight or arched jet as a row of particles, laid anew each frame as far as a raycast
 * reaches. UpdateJet finds the end, LayChain fills the particle system and tells the shader both
 * ends and the length, and the splash is then moved to the end. DisablePrepare stops this for
 * good: the last chain stays as it is, and frames only raise the dissolve value. Without a
 * particle system beside it, no jet is laid.
 */
#include "effects/water/WaterStream.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Physics.h"
#include "framework/functions/GraphicFunctions.h"

namespace effects {
namespace {

constexpr float needleOverlap = 0.1f;
// The dissolve value reaches 1 after 0.2 seconds.
constexpr float dissolvePerSecond = 5;

std::vector<Ref<ParticleSystem>> SystemsOf(Ref<Node> effect) {
    return effect ? effect->FindAllInChildren<ParticleSystem>()
                  : std::vector<Ref<ParticleSystem>>();
}

// UpdateJet asks for a state every frame, so systems that are already in it are left alone.
void SetPlaying(std::span<const Ref<ParticleSystem>> systems, bool playing) {
    for (const Ref<ParticleSystem>& system : systems) {
        if (playing && !system->IsPlaying()) {
            system->Play();
        } else if (!playing && system->IsPlaying()) {
            system->Stop();
        }
    }
}

/// The jet's colour at 8 bits a channel, so that a channel above 1 draws as 1.
Color NeedleColor(const Color& color) {
    return Pixel::From(color).ToColor();
}

} // namespace

SKERRY_REGISTER(WaterStream);

void WaterStream::Describe(Type<WaterStream>& type) {
    type.Field("hitLayer", &WaterStream::hitLayer);
    type.Field("particlesPerUnit", &WaterStream::particlesPerUnit);
    type.Field("useCurve", &WaterStream::useCurve);
    type.Field("curveMagnitude", &WaterStream::curveMagnitude);
    type.Field("laserScale", &WaterStream::laserScale);
    type.Field("laserColor", &WaterStream::laserColor);
    type.Field("HitEffect", &WaterStream::HitEffect);
    type.Field("FlashEffect", &WaterStream::FlashEffect);
    type.Field("HitOffset", &WaterStream::HitOffset);
    type.Field("MaxLength", &WaterStream::MaxLength);
    type.Operation("DisablePrepare", &WaterStream::DisablePrepare);
}

void WaterStream::OnFirstFrame() {
    laserPS = Find<ParticleSystem>();
    Flash = SystemsOf(FlashEffect);
    Hit = SystemsOf(HitEffect);

    // laserMat is set only together with laserPS, so the check of laserPS in OnFrame covers both
    // for UpdateJet.
    if (laserPS) {
        laserMat = Find<Renderer>()->OwnMaterial();
        laserMat->SetFloat("_Scale", laserScale);
    }
}

void WaterStream::OnFrame() {
    if (laserPS && !UpdateSaver) {
        UpdateJet();
    }

    if (startDissovle) {
        dissovleTimer += Time::Delta();
        if (laserMat) {
            laserMat->SetFloat("_Dissolve", dissovleTimer * dissolvePerSecond);
        }
    }
}

void WaterStream::UpdateJet() {
    const Ray ray{Position(), GetNode()->Forward()};
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, MaxLength, hitLayer);
    const Vector3 end = hit ? hit->point : ray.origin + ray.direction * MaxLength;
    LayChain(end, hit ? hit->distance : std::abs(MaxLength));

    if (!HitEffect) {
        return;
    }
    if (hit) {
        // The position must come first, since the direction to look in is measured from it.
        HitEffect->SetPosition(end + hit->normal * HitOffset);
        HitEffect->LookAt(end);
        SetPlaying(Hit, true);
        SetPlaying(Flash, true);
    } else {
        HitEffect->SetPosition(end);
        SetPlaying(Hit, false);
    }
}

void WaterStream::LayChain(Vector3 end, float length) {
    const int count = NeedlesFor(length);
    particles.clear();
    for (int index = 0; index < count; ++index) {
        particles.push_back(MakeNeedle(index, count));
    }
    laserPS->SetParticles(particles);

    // Both ends are in world space, while the needles are placed in the node's own space.
    laserMat->SetVector("_StartPoint", Vector4(Position(), 0));
    laserMat->SetVector("_EndPoint", Vector4(end, 0));
    laserMat->SetFloat("_Distance", length);
}

int WaterStream::NeedlesFor(float length) const {
    const float step = ParticlesPerUnit();
    // Rounding up lets the last needle reach past the end rather than fall short: a length of 3.2
    // at a step of 0.5 gives 7 needles. A particlesPerUnit of 0 makes the step infinite, and then
    // there are none.
    return step > 0 && std::isfinite(step) ? CeilToInt(length / step) : 0;
}

Particle WaterStream::MakeNeedle(int index, int count) const {
    const float step = ParticlesPerUnit();
    Particle needle{.position = axis::forward * step * static_cast<float>(index),
                    .size = {needleThickness, needleThickness, step + needleOverlap},
                    .color = NeedleColor(laserColor)};
    if (!useCurve) {
        return needle;
    }

    // The arc ends after a whole number of steps, so it can reach a little past the hit. With 4
    // needles, a step of 0.5 and a curveMagnitude of 1, it runs from 0 to 2 and is 0.5 high in the
    // middle.
    const Vector3 end = axis::forward * step * static_cast<float>(count);
    const Vector3 control = end / 2.0f + axis::up * curveMagnitude;
    const auto onArc = [&](int point) {
        const float share = static_cast<float>(point) / static_cast<float>(count);
        return GraphicFunctions::GetQuadraticCoordinates({}, control, end, share);
    };
    needle.position = onArc(index);
    // Each needle points at the place of the next one. For the last, index + 1 equals count, which
    // is the end of the arc.
    needle.rotation = ToEuler(LookRotation(Normalized(onArc(index + 1) - needle.position)));
    return needle;
}

void WaterStream::DisablePrepare() {
    // Without a parent, the jet is no longer carried along by the one that fired it.
    GetNode()->SetParent({});
    dissovleTimer = 0;
    startDissovle = true;
    UpdateSaver = true;

    if (FlashEffect && HitEffect) {
        SetPlaying(Hit, false);
        SetPlaying(Flash, false);
    }
}

} // namespace effects
