#pragma once

#include "game/tutorials/screens/TutorScreen.h"

namespace game {

/// A line of advice that pulses.
class TextTutor final : public TutorScreen {
public:
    static void Describe(Type<TextTutor>& type);

    /// Without a text, it shows the one that it has.
    void ShowTutorialText(const std::optional<std::string>& text);

private:
    void StopLooping() override { tutorialTextTween.Kill(); }

    Ref<TextLabel> tutorialText;
    tween::Tween tutorialTextTween;
};

} // namespace game
