#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Control.h"

namespace engine {

/// Raises `onClick` when it is pressed and released. Listeners may change during a click.
///
///     Button: {onClick: [../UISettings.Close]}
class Button final : public Control {
public:
    static void Describe(Type<Button>& type);

    /// What a tap does: nothing, unless it can be used.
    void Click();

    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;

    /// What the image on its node shows while the button is not interactable.
    Ref<Sprite> disabledSprite;

private:
    void OnEnable() override;
    void OnInteractableChanged() override;
};

} // namespace engine
