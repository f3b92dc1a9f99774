#pragma once

#include "engine/graphics/MeshSilhouette.h"
#include "engine/graphics/MeshSprite.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shore.h"
#include "engine/graphics/Sun.h"
#include "engine/scene/Service.h"

namespace engine {

/// The service that knows everything which takes part in a picture. Components enter it when they
/// are enabled, and leave it when they are disabled.
class RenderScene {
public:
    /// Both take constant time, since pooled items come and go by the hundred.
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    std::span<const Ref<Renderer>> Renderers() const { return _renderers; }

    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Sun>> suns;
    std::vector<Ref<Shore>> shores;
    std::vector<Ref<DrawSource>> sources;
    std::vector<Ref<MeshSilhouette>> silhouettes;

    /// The sprites whose pictures must be drawn before they are next shown.
    std::vector<Ref<MeshSprite>> wantedPictures;

private:
    std::vector<Ref<Renderer>> _renderers;
};

} // namespace engine
