#pragma once

#include "engine/ui/UiImage.h"
#include "framework/screens/UIScreen.h"

namespace Nerith::Core {

/// Covers and reveals the scene: with black, or with the game's logo. Times are game time unless
/// `ignoreTimescale` is set.
class UITransition final : public UIScreen {
public:
    static void Describe(Type<UITransition>& type);

    /// Reveals the scene, starting from full black.
    void FadeOut(float time, float delay, bool ignoreTimescale, Callback<> onComplete = {});
    void FadeIn(float time, float delay, bool ignoreTimescale, Callback<> onComplete = {});
    void FadeInAndOut(float duration, float delay, bool ignoreTimescale);

    void BrandLogoIn(float time, float logoBounceTime, bool ignoreTimescale,
                     Callback<> onComplete = {});

    /// The delay is game time in any case.
    void BrandLogoOut(float time, float delay, bool ignoreTimescale, Callback<> onComplete = {});

    /// The delay is real time in any case.
    void BrandLogoInOut(float time, float logoBounceTime, float delay, bool ignoreTimescale,
                        Callback<> onTransition = {});

private:
    tween::Tween FadeBlack(float alpha, float time, float delay, bool ignoreTimescale) const;
    void SetLogo(float backgroundScale, float iconAlpha) const;

    Ref<UiImage> cameraBlackFade;
    Ref<Node> brandGroup;
    Ref<Node> brandBackground;
    Ref<UiImage> brandIcon;
};

} // namespace Nerith::Core
