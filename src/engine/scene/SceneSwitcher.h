#pragma once

#include "engine/scene/Scenes.h"

#include <memory>
#include <string>

namespace engine {

/// Reads the next scene, holds it, and swaps it in.
class SceneSwitcher {
public:
    Ref<SceneLoad> Begin(std::string_view path);

    /// Takes a load under way as far as it may go. Throws `DataError` for a scene that is wrong,
    /// and forgets that load.
    void Advance();

    std::string activePath;
    double secondsSpent = 0;

private:
    void Read();
    void Swap();

    std::unique_ptr<SceneLoad> _load;
    std::string _nextPath;
    Ref<Node> _next;
};

} // namespace engine
