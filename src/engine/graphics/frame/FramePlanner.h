#pragma once

#include "engine/graphics/frame/RenderQueue.h"
#include "engine/graphics/frame/RenderScene.h"
#include "engine/graphics/frame/ShoreMap.h"
#include "engine/graphics/frame/StaticBatcher.h"

namespace engine {

/// Works out what a picture of the scene is made of. It needs no graphics context.
class FramePlanner {
public:
    /// Takes in the scene as it stands. Comes before the plans of a picture.
    void Survey();

    /// The running cameras, by ascending depth.
    std::span<const Ref<Camera>> Cameras() const { return _cameras; }

    const ShoreMap& Shores() const { return _shores; }

    /// Each of these two plans is good until either is asked for again.
    const DrawPlan& Plan(Camera& camera);
    const DrawPlan& PlanOverlay();

    /// The picture of a sprite that has a mesh. It leaves the plans above alone.
    const DrawPlan& Plan(const MeshSprite& sprite);

private:
    void AskSources();

    StaticBatcher _batcher;
    ShoreMap _shores;
    std::span<const Ref<Renderer>> _loose;
    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<DrawSource>> _sources;
    RenderQueue _queue;
    RenderQueue _spriteQueue;
};

} // namespace engine
