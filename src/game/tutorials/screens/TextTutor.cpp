/*
 * Pulses a label between scale 1 and 1.1 on real time, 0.6 seconds each way. The tween is kept in
 * a field so that it can be killed after the screen fades out.
 */
#include "game/tutorials/screens/TextTutor.h"

namespace game {

SKERRY_REGISTER(TextTutor);

void TextTutor::Describe(Type<TextTutor>& type) {
    type.Base<TutorScreen>();
    type.Field("tutorialText", &TextTutor::tutorialText).Required();
    type.Operation("ShowTutorialText", &TextTutor::ShowTutorialText);
}

void TextTutor::ShowTutorialText(const std::optional<std::string>& text) {
    constexpr float swollen = 1.1f;
    constexpr float swellSeconds = 0.6f;

    Show();
    // An empty string still replaces the text; only a missing one keeps it.
    if (text) {
        tutorialText->SetText(*text);
    }
    tutorialTextTween = tween::Scale(tutorialText->GetNode(), swollen, swellSeconds)
                            .From(1.0f)
                            .SetEase(tween::Ease::InOutSine)
                            .SetRealTime()
                            .SetLoops(tween::endless, tween::LoopType::Yoyo);
}

} // namespace game
