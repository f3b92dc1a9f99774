#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/screens/UIScreen.h"

namespace Nerith::Core {

/// A drawn hand that follows the finger while it is down.
class UICursor final : public UIScreen {
public:
    static void Describe(Type<UICursor>& type);

    void ShowCursor();
    void HideCursor();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Follow();

    Ref<Node> cursor;
    bool cursorShowed = false;

    /// It stays away until the run starts.
    bool enableOnGameStart = false;
    float smooth = 0;
    float speed = infinity; ///< Canvas units a second.
    Vector2 mousePoint;
    Vector2 velocity;
};

} // namespace Nerith::Core
