/*
 * Sends a cursor round six points laid out from its present place, over and over, until the screen
 * has faded out and the cursor is put back.
 */
#include "game/tutorials/screens/InfinityTutor.h"

namespace game {

SKERRY_REGISTER(InfinityTutor);

void InfinityTutor::Describe(Type<InfinityTutor>& type) {
    type.Base<TutorScreen>();
    type.Field("infinityCursor", &InfinityTutor::infinityCursor).Required();
    type.Operation("InfinityCursor", &InfinityTutor::InfinityCursor);
}

void InfinityTutor::InfinityCursor() {
    constexpr float unitsPerSecond = 2;
    constexpr Vector2 figure[]{{0.35f, 0.35f},  {0, 0.6f},     {-0.9f, 0},
                               {-1.25f, 0.35f}, {-0.9f, 0.6f}, {0, 0}};
    Show();

    std::vector<Vector3> points;
    // The offsets are added to the current world position, so the figure is drawn wherever the
    // cursor stands when this is called.
    for (const Vector2& offset : figure) {
        points.push_back(infinityCursor->Position() + Vector3(offset, 0));
    }
    tween::Path(infinityCursor->GetNode(), points, unitsPerSecond, tween::PathType::CatmullRom)
        .SetSpeedBased()
        .SetEase(tween::Ease::Linear)
        .SetLoops(tween::endless);
}

void InfinityTutor::Hide() {
    UIScreen::Hide();
    TutorScreen::Hide();
}

// Without the reset, the next figure would start from wherever this one was cut off.
void InfinityTutor::StopLooping() {
    constexpr Vector2 restingPlace{52.2f, -56.5f};

    tween::Kill(infinityCursor->GetNode());
    infinityCursor->SetAnchoredPosition(restingPlace);
}

} // namespace game
