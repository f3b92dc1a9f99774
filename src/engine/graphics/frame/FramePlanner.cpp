/*
 * Turns the scene into draw plans. Survey comes first: it refreshes the silhouettes, lets the
 * batcher merge what it can and sorts the cameras. A camera's plan then collects the merged
 * batches, the renderers left loose and the draw sources. The overlay asks the same sources
 * through the same queue, while sprites have a queue of their own.
 */
#include "engine/graphics/frame/FramePlanner.h"

#include "engine/base/Faults.h"

namespace engine {

void FramePlanner::Survey() {
    const RenderScene& scene = Service<RenderScene>();
    for (const Ref<MeshSilhouette>& silhouette : scene.silhouettes) {
        silhouette->Refresh();
    }

    // After the silhouettes, since a mesh that has one is not merged.
    _loose = _batcher.Update(scene.Renderers());
    _shores.Refresh(scene.shores);

    _cameras.clear();
    for (const Ref<Camera>& camera : scene.cameras) {
        // The upper bound lies behind cameras of equal depth, so these keep the scene's order: a
        // second camera of depth 0 goes between 0 and 1.
        const auto place = std::ranges::upper_bound(_cameras, camera->depth, {},
                                                    [](Ref<Camera> other) { return other->depth; });
        _cameras.insert(place, camera);
    }
}

const DrawPlan& FramePlanner::Plan(Camera& camera) {
    const View view = View::Of(camera);
    const Lighting lighting = Sun::Current();
    _queue.Begin(view, lighting,
                 camera.drawsShadows ? std::optional(ShadowVolume::For(view, lighting))
                                     : std::nullopt);

    _batcher.Draw(_queue);
    for (const Ref<Renderer>& renderer : _loose) {
        if (renderer && view.cullingMask.Contains(renderer->GetNode()->Layer())) {
            Guard(renderer.Get(), [&] { renderer->Draw(_queue); });
        }
    }
    AskSources();
    return _queue.Finish();
}

const DrawPlan& FramePlanner::PlanOverlay() {
    _queue.Begin(View::Overlay(), Sun::Current(), std::nullopt);
    AskSources();
    return _queue.Finish();
}

const DrawPlan& FramePlanner::Plan(const MeshSprite& sprite) {
    constexpr float smallestSpan = 0.1f;
    constexpr Lighting daylight{.shadowResolution = 512, .shadowSoftness = 1.2f};

    const Bounds& bounds = sprite.mesh->GetBounds();
    Lighting lighting = daylight;
    // A mesh without extent would give a span of 0, and `ShadowVolume::Around` divides by the
    // texel size that comes from it.
    lighting.shadowSpan = std::max(glm::length(bounds.size), smallestSpan);
    _spriteQueue.Begin(sprite.FittedView(), lighting,
                       ShadowVolume::Around(bounds.center, lighting));

    const MeshInstance inPlace;
    _spriteQueue.AddMesh(*sprite.mesh, {.castsShadows = true}, {&inPlace, 1});
    return _spriteQueue.Finish();
}

void FramePlanner::AskSources() {
    // A copy, since a source may add or remove others as it draws.
    _sources = Service<RenderScene>().sources;
    for (const Ref<DrawSource>& source : _sources) {
        if (source) {
            Guard(Ref<Object>(source).Get(), [&] { source->Draw(_queue); });
        }
    }
}

} // namespace engine
