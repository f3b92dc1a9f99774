/*
 * Shows three toasts at once round the player, two in canvas space and one in world space. Each is
 * requested from UIPopups with its time and scale, then filled in by chained calls; the module,
 * the database and the player must exist by then.
 */
#include "game/gallery/SampleToasts.h"

#include "framework/config/Database.h"
#include "framework/movement/Player.h"
#include "framework/screens/UIManager.h"
#include "framework/toasts/UIPopups.h"
#include "game/Prelude.h"

namespace game {
namespace {

constexpr float sampleSeconds = 1.5f;
constexpr int sampleFontSize = 38;
constexpr Vector2 onScreenScale{1, 1};
constexpr Vector2 inWorldScale{0.0156f, 0.0156f};

// A positive right lowers x: NearPlayer(3, 2) is the player's position plus (-3, 2, 0).
Vector3 NearPlayer(float right, float up) {
    return Player::GetInstance()->Position() + Vector3(-right, up, 0);
}

} // namespace

void ShowSampleToasts() {
    UIPopups& toasts = *UIManager::GetModule<UIPopups>();
    const Database& database = *Database::GetDatabase();

    toasts.ProceedPopup<TextPopup>(sampleSeconds, onScreenScale)
        .SetText("Hello!", sampleFontSize)
        .SetPositionData(PopupSpace::CanvasSpace, NearPlayer(-3, 3))
        .SetAnimation(PopupAnimation::PunchScale);
    toasts.ProceedPopup<IconPopup>(sampleSeconds, onScreenScale)
        .SetSprite(database.sprites.At("heart"))
        .SetPositionData(PopupSpace::CanvasSpace, NearPlayer(0, 5))
        .SetAnimation(PopupAnimation::Up);
    // The toast in the world takes the far smaller scale, about a 64th of that of the other two.
    toasts.ProceedPopup<TextIconPopup>(sampleSeconds, inWorldScale)
        .SetText("World", sampleFontSize)
        .SetPositionData(PopupSpace::WorldSpace, NearPlayer(3, 2))
        .SetAnimation(PopupAnimation::Up);
}

} // namespace game
