/*
 * Forwards drawing requests to one shared pipeline, made with an off-screen context at first use
 * unless `UseCurrentContext` has set one up.
 */
#include "engine/graphics/Graphics.h"

#include "engine/graphics/device/OffscreenContext.h"
#include "engine/graphics/device/Pipeline.h"

namespace engine {
namespace {

/// The service that holds all that needs a context. The pipeline ends before the context does.
struct GraphicsState {
    // Declared first so that it is destroyed last. Stays empty if the host's own context is used
    // from the start.
    std::optional<OffscreenContext> context;
    std::optional<Pipeline> pipeline;
};

Pipeline& ThePipeline() {
    GraphicsState& state = Service<GraphicsState>();
    if (!state.pipeline) {
        // The pipeline needs a context, so this comes first; if it throws, the next request tries
        // again.
        state.context.emplace();
        state.pipeline.emplace();
    }
    return *state.pipeline;
}

} // namespace

void Graphics::UseCurrentContext() {
    Service<GraphicsState>().pipeline.emplace();
}

void Graphics::DrawToWindow() {
    ThePipeline().DrawToWindow();
}

Image Graphics::Capture() {
    return ThePipeline().DrawScreen().Read();
}

void Graphics::Render(Camera& camera) {
    ThePipeline().DrawToTexture(camera);
}

Image Graphics::ReadPixels(RenderTexture& texture) {
    return ThePipeline().Read(texture);
}

DrawStats Graphics::Stats() {
    // Asked directly, as `ThePipeline` would make a context just to report zeros.
    const std::optional<Pipeline>& pipeline = Service<GraphicsState>().pipeline;
    return pipeline ? pipeline->Stats() : DrawStats();
}

} // namespace engine
