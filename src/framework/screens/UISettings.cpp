/*
 * Shows the player's switches and passes each change on at once to audio or haptics, saving it in
 * the same call. `InitializeSettings` brings the fields, the haptics and the toggles in line with
 * what is stored. Sound and music are kept by `AudioHandler`, while the haptic switch has its own
 * preference here. `Show` replaces the base version with its own sounds and animation, but closing
 * still goes through the base `Hide`.
 */
#include "framework/screens/UISettings.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UiTweens.h"
#include "framework/audio/AudioHandler.h"
#include "sdk/core/ZorvanKit.h"

namespace Nerith::Core {
namespace {

constexpr float settingsFadeSeconds = 0.1f;
constexpr float settingsPopSeconds = 0.4f;
constexpr float settingsPopVolume = 0.5f;

} // namespace

SKERRY_REGISTER(UISettings);

void UISettings::Describe(Type<UISettings>& type) {
    type.Base<UIScreen>();
    type.Field("panel", &UISettings::panel).Required();
    type.Field("withdrawConsent", &UISettings::withdrawConsent).Required();
    type.Field("musicToggle", &UISettings::musicToggle).Required();
    type.Field("soundToggle", &UISettings::soundToggle).Required();
    type.Field("hapticToggleParent", &UISettings::hapticToggleParent).Required();
    type.Field("hapticToggle", &UISettings::hapticToggle).Required();
    type.Operation("Close", &UISettings::Close);
    type.Operation("SetSound", &UISettings::SetSound);
    type.Operation("SetMusic", &UISettings::SetMusic);
    type.Operation("SetHaptic", &UISettings::SetHaptic);
    type.Operation("Policy", &UISettings::Policy);
    type.Operation("OpenSupport", &UISettings::OpenSupport);
}

void UISettings::InitializeSettings() {
    LoadSettings();
    musicOn = AudioHandler::musicOn();
    soundsOn = AudioHandler::soundsOn();
    Haptics::SetEnabled(hapticOn);

    hapticToggleParent->SetActive(true);
    // The toggles are set without raising their change event, as these values come from storage
    // and need no saving.
    musicToggle->SetOnWithoutNotify(musicOn);
    soundToggle->SetOnWithoutNotify(soundsOn);
    hapticToggle->SetOnWithoutNotify(hapticOn);
}

void UISettings::LoadSettings() {
    // A missing key reads as 1, so vibration starts switched on; a stored value other than 1 means
    // off.
    hapticOn = Preferences::GetInt("haptic", 1) == 1;
}

void UISettings::Show() {
    // Without this check, a second call would replay the sounds and start the pop again from
    // nothing.
    if (IsShown()) {
        return;
    }

    AudioHandler::PlayClip("show_popup_click");
    GetNode()->SetActive(true);
    AudioHandler::PlayClip("show_pop2", settingsPopVolume);

    canvas->interactable = true;
    tween::Fade(canvas, 1, settingsFadeSeconds).From(0.0f);
    // `OutBack` carries the panel slightly past full size before it settles at 1.
    tween::Scale(panel, 1, settingsPopSeconds).From(0.0f).SetEase(tween::Ease::OutBack);

    if (ZorvanKit::isGdprApplicable() == false) {
        withdrawConsent->SetActive(false);
    }
}

// The closing sound belongs to this method; a direct `Hide` is silent.
void UISettings::Close() {
    AudioHandler::PlayClip("popup_close");
    Hide();
}

void UISettings::SetSound(bool on) {
    soundsOn = on;
    AudioHandler::SetSoundsOn(on);
    AudioHandler::SaveAudioSettings();
}

void UISettings::SetMusic(bool on) {
    musicOn = on;
    AudioHandler::SetMusicOn(on);
    AudioHandler::SaveAudioSettings();
}

void UISettings::SetHaptic(bool on) {
    hapticOn = on;
    Haptics::SetEnabled(on);
    // Stored as exactly 1 or 0, since `LoadSettings` compares with 1.
    Preferences::SetInt("haptic", on ? 1 : 0);
}

// Withdraws the GDPR consent; it opens no page by itself.
void UISettings::Policy() {
    ZorvanKit::revokeGdprConsent();
}

void UISettings::OpenSupport() {
    ZorvanKit::OpenSupportPage("");
}

} // namespace Nerith::Core
