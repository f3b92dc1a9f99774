#pragma once

#include "engine/ui/Ui.h"
#include "game/Prelude.h"

namespace game {

/// The bubble over a villager's head. It always faces the camera.
class CharacterContentmentCanvas final : public Component {
public:
    static void Describe(Type<CharacterContentmentCanvas>& type);

    void Show();
    void Hide();

    /// False from the moment it starts to shrink.
    bool IsShown() const { return _isShown; }

    void SetIcon(Ref<Sprite> sprite) { _icon->sprite = sprite; }
    void SetText(std::string_view text) { _text->SetText(text); }
    void UpdateRotation();

private:
    void OnAfterFrame() override { UpdateRotation(); }

    Ref<UiImage> _icon;
    Ref<TextLabel> _text;
    bool _isShown = false;
};

} // namespace game
