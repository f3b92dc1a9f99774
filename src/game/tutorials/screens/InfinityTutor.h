#pragma once

#include "game/tutorials/screens/TutorScreen.h"

namespace game {

/// A cursor that draws a figure of eight, to say that one can drag anywhere.
class InfinityTutor final : public TutorScreen {
public:
    static void Describe(Type<InfinityTutor>& type);

    void InfinityCursor();
    void Hide() override;

private:
    void StopLooping() override;

    Ref<RectTransform> infinityCursor;
};

} // namespace game
