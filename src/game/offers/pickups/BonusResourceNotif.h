#pragma once

#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/Prelude.h"

namespace game {

/// The bubble over a pickup, which says what is on offer. It faces the camera.
class BonusResourceNotif final : public Component {
public:
    static void Describe(Type<BonusResourceNotif>& type);

    void SetIcon(Ref<Sprite> sprite) { _icon->sprite = sprite; }
    void SetText(std::string_view text) { _text->SetText(text); }

    void PlayShow();
    void PlayHide();

private:
    void OnAfterFrame() override;

    Ref<UiImage> _icon;
    Ref<TextLabel> _text;
};

} // namespace game
