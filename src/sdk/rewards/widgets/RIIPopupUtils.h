#pragma once

#include "engine/ui/UiImage.h"
#include "sdk/Prelude.h"

namespace sdk {

/// Finds the pictures and fonts that a remote document names.
class RIIPopupUtils {
public:
    /// Calls back at once for a built-in sprite, and later for a web address; with an empty
    /// reference when there is none. Nothing is cached. Downloads run on the SDK's host, since
    /// they start while their view is hidden.
    static void LoadSprite(const std::string& reference, Callback<Ref<Sprite>> onLoaded);

    /// Frees the picture that it replaces, if that was downloaded.
    static void SetPicture(UiImage& image, Ref<Sprite> picture);

    /// Frees a downloaded picture that nothing shows. A built-in one is left alone.
    static void Discard(Ref<Sprite> picture);

    /// Empty also for a path that leads out of the asset's folder.
    template <class T>
    static Ref<T> FindBuiltIn(std::string_view path) {
        return StaysInFolder(path) ? Assets::Find<T>(path) : nullptr;
    }

private:
    static bool StaysInFolder(std::string_view path);
};

} // namespace sdk
