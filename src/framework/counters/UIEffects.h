#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "framework/screens/UIScreen.h"

namespace Nerith::Core {

class UISelectableItem;

/// The layer over the HUD on which icons fly and numbers count. Points are in the frame of the
/// icons' template.
class UIEffects final : public UIScreen {
public:
    static void Describe(Type<UIEffects>& type);

    /// An icon turns to `manualRotation` on its way, or at random when that is 0. A rectangle that
    /// is flown to wobbles as the icons arrive.
    void FlyObject(Ref<RectTransform> startRect, Ref<RectTransform> endRect, float duration,
                   Ref<Sprite> sprite, int count = 1, float manualRotation = 0);
    void FlyObject(Vector2 startPos, Ref<RectTransform> endRect, float duration, Ref<Sprite> sprite,
                   int count = 1, float manualRotation = 0);
    void FlyObject(Ref<RectTransform> startRect, Vector2 endPos, float duration, Ref<Sprite> sprite,
                   int count = 1, float manualRotation = 0);
    void FlyObject(Vector2 startPos, Vector2 endPoint, float duration, Ref<Sprite> sprite,
                   float manualRotation = 0);

    /// Counts on real time. Counts on one label do not cancel each other.
    RoutineHandle TextCounter(Ref<TextLabel> text, float from, float to, float time = 1,
                              std::string additionalText = "",
                              std::string additionalTextAtStart = "", int decimals = 0);

    /// Highlights the items in turn, slower and slower like a wheel of fortune, ending on the last.
    void PlayRandomItemsPickAnimation(std::vector<Ref<UISelectableItem>> animatedItems,
                                      Callback<> onComplete = {},
                                      float pickAnimationMaxDelay = 0.5f,
                                      float addDurationPerItem = 0.5f,
                                      float pickAnimationMaxDuration = 2,
                                      tween::Ease curve = tween::Ease::InSine);

private:
    struct CatchedSprite {
        Ref<Sprite> sprite;
        std::vector<Ref<UiImage>> catchedObjects;
    };

    Vector2 PointOf(Ref<RectTransform> rect) const;
    Ref<UiImage> CreateSprite(Ref<Sprite> sprite);

    Ref<UiImage> spriteHolder;
    std::vector<CatchedSprite> catchedSprites;
};

} // namespace Nerith::Core
