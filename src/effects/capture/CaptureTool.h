#pragma once

#include "effects/Prelude.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/RenderTexture.h"

namespace effects {

/// Turns what was drawn into a texture in memory. As a component it only holds the settings for
/// filming a model's clips, which the running game never does.
class CaptureTool final : public Component {
public:
    static void Describe(Type<CaptureTool>& type);

    /// The new texture is the caller's, to be given up with `Assets::Release`.
    static Ref<Texture> RenderTextureToTexture2D(Ref<RenderTexture> rTex);

    Ref<Animator> targetModel;
    Ref<RenderTexture> renderTexture;
    int fps = 0;
    std::vector<Ref<AnimationClip>> animations;

private:
    std::string savePath;
};

} // namespace effects
