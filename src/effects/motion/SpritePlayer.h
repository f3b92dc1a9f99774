#pragma once

#include "effects/Prelude.h"
#include "engine/graphics/SpriteRenderer.h"

namespace effects {

/// A flip-book of sprites, which can turn about the vertical to follow the main camera.
class SpritePlayer final : public Component {
public:
    static void Describe(Type<SpritePlayer>& type);

    /// Does nothing unless the camera has moved since the last time.
    void LookAtCamera();

    bool loop = false; ///< The book plays only while this is set, and never starts again.
    Ref<SpriteRenderer> render;
    std::vector<Ref<Sprite>> sprites;
    int fps = 24;
    bool lookAtCamera = true;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Routine TurnPages();

    Vector3 lastCameraPosition;
};

} // namespace effects
