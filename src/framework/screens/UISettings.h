#pragma once

#include "engine/ui/Toggle.h"
#include "framework/screens/UIScreen.h"

namespace Nerith::Core {

/// The switches for sound, music and vibration, and the ways to support and out of consent.
class UISettings final : public UIScreen {
public:
    static void Describe(Type<UISettings>& type);

    void InitializeSettings();
    void LoadSettings();

    void Show() override;
    void Close();

    void SetSound(bool on);
    void SetMusic(bool on);
    void SetHaptic(bool on);

    void Policy();
    void OpenSupport();

private:
    Ref<Node> panel;
    Ref<Node> withdrawConsent;
    bool musicOn = false;
    bool soundsOn = false;
    bool hapticOn = false;
    Ref<Toggle> musicToggle;
    Ref<Toggle> soundToggle;
    Ref<Node> hapticToggleParent;
    Ref<Toggle> hapticToggle;
};

} // namespace Nerith::Core
