#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextLabel.h"
#include "framework/screens/UIScreen.h"

namespace Nerith::Core {

/// Before a run: takes a name, and starts it.
class UIStart final : public UIScreen {
public:
    static void Describe(Type<UIStart>& type);

    void SetUsername(const std::string& name) { nameField->SetText(name); }
    void RunSession();

    Ref<TextInput> nameField;
    Ref<TextLabel> levelText;
};

/// During a run: how far it has got. It only holds the widgets.
class UIStageLevel final : public UIScreen {
public:
    static void Describe(Type<UIStageLevel>& type);

    Ref<Slider> levelSlider;
    Ref<TextLabel> currentLevel;
};

/// After a run that was lost.
class UIFailed final : public UIScreen {
public:
    static void Describe(Type<UIFailed>& type);

    void Failed();

    Ref<FadeGroup> doneButtonGroup;
    Ref<TextLabel> headerText;
};

/// After a run that was won.
class UIFinish final : public UIScreen {
public:
    static void Describe(Type<UIFinish>& type);

    void Complete();

    Ref<FadeGroup> doneButtonGroup;
    Ref<TextLabel> headerText;
};

} // namespace Nerith::Core
