/*
 * Keeps the renderers packed in one array, each knowing its slot: removal moves the last one into
 * the gap, which changes their order, and a second removal does nothing.
 */
#include "engine/graphics/frame/RenderScene.h"

namespace engine {

void RenderScene::Add(Renderer& renderer) {
    renderer._sceneSlot = static_cast<int>(_renderers.size());
    _renderers.emplace_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
    const int slot = std::exchange(renderer._sceneSlot, -1);
    if (slot < 0) {
        return;
    }

    _renderers[slot] = _renderers.back();
    _renderers.pop_back();
    if (slot < std::ssize(_renderers)) {
        _renderers[slot]->_sceneSlot = slot;
    }
}

} // namespace engine
