#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "framework/Prelude.h"

namespace Nerith::Core {

/// A slot of a list that can flash and be selected. Subclasses say what a touch does.
class UISelectableItem : public Component, public PointerHandler {
public:
    static void Describe(Type<UISelectableItem>& type);

    virtual void HighlightSlot() { HighlightSlot(true); }
    virtual void HighlightSlot(bool sound);
    virtual void Select();
    virtual void Unselect();

    bool selected = false;
    std::string clickSound;
    Ref<UiImage> icon;
    Ref<UiImage> background;
    Ref<UiImage> highlight;
    Ref<UiImage> selectedBack;
    Ref<UiImage> lockedImage;
    Ref<TextLabel> itemNameText;
};

} // namespace Nerith::Core
