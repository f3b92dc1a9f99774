#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A scene on its way in. The handle stays good until the next load begins.
class SceneLoad final : public Object {
public:
    static constexpr float heldProgress = 0.9f;

    /// 0 at first, `heldProgress` once it is ready to take over, and 1 when it has.
    float Progress() const { return _progress; }
    bool IsReady() const { return _progress >= heldProgress; }
    bool IsDone() const { return _progress >= 1; }

    /// While this is off, a scene that is ready waits.
    void AllowActivation(bool allowed) { _activationAllowed = allowed; }
    bool IsActivationAllowed() const { return _activationAllowed; }

private:
    friend class SceneSwitcher;

    float _progress = 0;
    bool _activationAllowed = true;
};

/// The running scene, and the way to the next. A scene's path is its file's, below content/scenes/
/// and without the extension; its index is its place in content/settings/scenes.yaml.
class Scenes {
public:
    /// Reads the scene at the end of this frame, and swaps to it at the end of the first frame in
    /// which it is allowed to. A newer load replaces one that has not swapped yet. Throws
    /// `DataError` when there is no such scene.
    static Ref<SceneLoad> Load(std::string_view path);
    static Ref<SceneLoad> Load(int index);

    static const std::string& ActivePath();

    /// -1 for a scene that is not listed.
    static int ActiveIndex();
    static int IndexOf(std::string_view path);

    /// Empty for an index out of range.
    static std::string PathAt(int index);

    /// The nodes at the top of the running scene, without those kept across scenes.
    static std::vector<Ref<Node>> RootNodes();

    /// By a path from the top, such as "World/Islands", or from the first node of a name at any
    /// depth, such as "$Sawmill/Cargo". Nodes kept across scenes count.
    static Ref<Node> FindNode(std::string_view path);

    /// In the whole scene and the nodes kept across scenes, in scene order.
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        return Everything().FindAllInChildren<T>(search);
    }

    template <class T>
    static Ref<T> Find(Search search = Search::ActiveOnly) {
        return Everything().FindInChildren<T>(search);
    }

    /// Wall-clock time spent reading and swapping scenes so far, for measurements.
    static double SecondsSpentLoading();

    /// The unnamed node above all that is running, for code that walks the whole tree.
    static const Node& Everything();
};

} // namespace engine
