#pragma once

#include "engine/ui/Ui.h"
#include "framework/widgets/PerfectButtonAnimation.h"
#include "game/Prelude.h"

namespace game {

/// Switches a button between its lively look and a dull one in which it takes no taps.
class ButtonAccessController final : public Component {
public:
    struct ImageToSet {
        static void Describe(Type<ImageToSet>& type);

        Ref<UiImage> image;
        Ref<Sprite> normalSprite;
        Ref<Sprite> disabledSprite;
    };

    static void Describe(Type<ButtonAccessController>& type);

    static bool HasIntenetConnection();

    void SetButtonState(bool active);
    bool GetCurrentState() const { return buttonState; }

    /// Takes what the images show now as their normal look.
    void GetNormalSpritesFromImages();

    /// Keeps it dull while the device is offline.
    bool disableIfNoInternet = false;
    std::vector<ImageToSet> imagesToSet;

private:
    void OnEnable() override;

    Ref<Button> button;
    Ref<PerfectButtonAnimation> buttonAnimation;
    bool buttonState = true;
};

} // namespace game
