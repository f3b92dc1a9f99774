#pragma once

#include "engine/base/Math.h"

namespace engine {

/// The surface that the game is shown on. Pixels start at its bottom left.
class Screen {
public:
    static constexpr Vector2Int defaultSize{720, 1280};
    static constexpr float defaultDpi = 160;

    /// In pixels; never less than 1 by 1.
    static Vector2Int Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect();

    /// Pixels to one of the window system's points: 2 on many dense displays.
    static float Density();
    static float Dpi() { return Density() * defaultDpi; }

    /// For the host, once the app exists.
    static void Set(Vector2Int size, float density = 1);
};

} // namespace engine
