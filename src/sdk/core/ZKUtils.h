#pragma once

#include "sdk/Prelude.h"

namespace engine {
class Canvas;
}

namespace sdk {

enum class ZKStore { Google, Amazon };

/// Small services that the SDK's views share.
class ZKUtils {
public:
    /// Puts the canvas at the SDK's sorting order. Nothing happens for an empty reference.
    static void SetupCanvas(Ref<Canvas> canvas);

    static ZKStore GetZKStore() { return ZKStore::Google; }

    /// On the first node at the top of the scene that has one.
    template <class T>
    static Ref<T> FindComponentOnRootObjects() {
        for (const Ref<Node>& root : Scenes::RootNodes()) {
            if (const Ref<T> found = root->Find<T>()) {
                return found;
            }
        }
        return {};
    }

    /// One of the SDK's own views: in front of the game's, and kept across scenes. Throws when
    /// there is no template.
    static Ref<Node> MakeView(Ref<Node> original, std::string name);

    /// The same, but one that stands at the top of the scene is taken over instead.
    template <class T>
    static Ref<T> AdoptOrMakeView(Ref<Node> original, std::string name) {
        if (const Ref<T> found = original ? FindComponentOnRootObjects<T>() : nullptr) {
            Adopt(*found->GetNode(), std::move(name));
            return found;
        }
        return MakeView(original, std::move(name))->Find<T>();
    }

private:
    static void Adopt(Node& view, std::string name);
};

struct ZKAppVersion {
    static std::string GetVersion() { return std::string(App::Version()); }
};

struct ZKGameCurrencyTypeNative {
    /// Whether the native side's name is that of the soft currency.
    static bool FromNativeString(std::string_view name) { return name == "soft"; }
};

} // namespace sdk
