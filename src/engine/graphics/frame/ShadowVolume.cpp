#include "engine/graphics/frame/ShadowVolume.h"

namespace engine {
namespace {

/// A wider span grows in steps, since every change of it makes the shadows' edges crawl.
constexpr float spanStep = 10;
constexpr float widestSpan = 200;
constexpr int finestResolution = 4096;

/// How far below the middle of the view shadows still fall: past the sea's surface.
constexpr float floorDrop = 3;

Ray RayThrough(const View& view, Vector2 corner) {
    const float aspect =
        static_cast<float>(view.pixelSize.x) / static_cast<float>(view.pixelSize.y);
    const Vector3 across =
        view.rotation * Vector3(corner * Vector2(aspect, 1) * view.halfHeight, 0);
    const Vector3 forward = view.rotation * axis::forward;
    return view.isOrthographic ? Ray{view.position + across, forward}
                               : Ray{view.position, Normalized(forward + across)};
}

/// The side of the square, as the sun sees it, that holds the ground in the view's corners.
float SpanOfGround(const View& view, Vector3 center, Vector3 toSun) {
    const Quaternion toSunSpace = glm::conjugate(LookRotation(-toSun));

    float half = 0;
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(-1, 1), Vector2(1, 1)}) {
        const Ray ray = RayThrough(view, corner);
        if (const std::optional<float> distance = Plane().Raycast(ray)) {
            const Vector3 offset = glm::abs(toSunSpace * (ray.PointAt(*distance) - center));
            half = std::max({half, offset.x, offset.y});
        }
    }
    return std::min(2 * half, widestSpan);
}

} // namespace

ShadowVolume ShadowVolume::For(const View& view, const Lighting& lighting) {
    const Ray sight = RayThrough(view, {});
    const std::optional<float> distance = Plane().Raycast(sight);
    if (!distance || *distance > widestSpan) {
        ShadowVolume ahead = Around(sight.PointAt(lighting.shadowSpan / 3), lighting);
        ahead.floor -= lighting.shadowSpan;
        return ahead;
    }

    // The very corners of the picture can do without shadows.
    const Vector3 center = sight.PointAt(*distance);
    const float lacking =
        SpanOfGround(view, center, Normalized(lighting.toSun)) - lighting.shadowSpan - spanStep / 2;

    Lighting fitted = lighting;
    fitted.shadowSpan += std::max(std::ceil(lacking / spanStep), 0.0f) * spanStep;
    if (fitted.shadowSpan > 2 * lighting.shadowSpan) {
        fitted.shadowResolution = finestResolution;
        fitted.shadowSoftness = 1;
    }
    return Around(center, fitted);
}

ShadowVolume ShadowVolume::Around(Vector3 center, const Lighting& lighting) {
    ShadowVolume volume{
        .toSun = Normalized(lighting.toSun),
        .floor = center.y - floorDrop,
        .span = lighting.shadowSpan,
        .resolution = Clamp(lighting.shadowResolution, 1, finestResolution),
        .softness = lighting.shadowSoftness,
    };

    // Moving by whole texels keeps the shadows' edges still while the camera glides.
    const Quaternion rotation = LookRotation(-volume.toSun);
    const Vector3 texels = glm::round(glm::conjugate(rotation) * center / volume.TexelSize());
    volume.fromSun = View::Orthographic(rotation * (texels * volume.TexelSize()), rotation,
                                        Vector2(volume.span / 2), -depth / 2, depth / 2);
    return volume;
}

bool ShadowVolume::Reaches(const Bounds& caster, const Frustum& seen) const {
    constexpr float lowestSun = 0.1f;

    const float length = std::max(caster.Max().y - floor, 0.0f) / std::max(toSun.y, lowestSun);
    Bounds shadow = caster;
    shadow.Encapsulate(Bounds{caster.center - toSun * length, caster.size});
    return fromSun.frustum.Intersects(caster) && seen.Intersects(shadow);
}

} // namespace engine
