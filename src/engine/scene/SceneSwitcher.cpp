#include "engine/scene/SceneSwitcher.h"

#include "engine/loading/AssetStore.h"
#include "engine/loading/TreeBuilder.h"
#include "engine/scene/Content.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Service.h"

#include <fmt/format.h>

#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

/// Gives the pages that the old scene freed back to the system. The allocator keeps them
/// otherwise, and each stage load would raise the process's size a little more.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

Ref<SceneLoad> SceneSwitcher::Begin(std::string_view path) {
    if (!Content::Exists(fmt::format("scenes/{}.yaml", path))) {
        throw DataError(fmt::format("there is no scene content/scenes/{}.yaml", path));
    }

    DestroyNow(_next);
    _nextPath = path;
    _load = std::make_unique<SceneLoad>();
    return _load.get();
}

void SceneSwitcher::Advance() {
    if (!_load || _load->IsDone() || (_load->IsReady() && !_load->IsActivationAllowed())) {
        return;
    }

    const auto start = std::chrono::steady_clock::now();
    if (!_load->IsReady()) {
        Read();
    }
    if (_load->IsActivationAllowed()) {
        Swap();
    }
    secondsSpent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SceneSwitcher::Read() {
    SceneTree& tree = Service<SceneTree>();
    _next = &tree.AddAnchor(tree.Shelf());
    try {
        TreeBuilder().BuildScene(_nextPath, *_next);
    } catch (...) {
        DestroyNow(_next);
        _load.reset();
        throw;
    }
    _load->_progress = SceneLoad::heldProgress;
}

void SceneSwitcher::Swap() {
    // Steps of either scene may begin another load, so this one is closed first.
    _load->_progress = 1;
    Node& next = *std::exchange(_next, {});
    const std::string path = _nextPath;

    SceneTree& tree = Service<SceneTree>();
    tree.DestroyNow(tree.Scene());
    Service<AssetStore>().FreeAllUnowned();
    ReturnFreedMemory();

    activePath = path;
    Service<FrameClock>().MarkSceneLoaded();
    tree.ActivateScene(next);
}

} // namespace engine
