#pragma once

#include "engine/ui/Ui.h"
#include "framework/screens/UIScreen.h"
#include "game/Prelude.h"

namespace game {

/// A hint that loops over the game until it is hidden. It fades out on game time, and reports no
/// closing.
class TutorScreen : public UIScreen {
public:
    static void Describe(Type<TutorScreen>& type);

    void Hide() override;

private:
    /// Once it has faded out.
    virtual void StopLooping() = 0;
};

} // namespace game
