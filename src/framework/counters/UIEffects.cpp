/*
 * Flies icons across the HUD, counts numbers on labels and runs a highlight over a row of items.
 * The rectangle overloads of FlyObject convert their ends with PointOf and meet in the one that
 * takes two points, which borrows an icon from CreateSprite, animates it and switches it off at
 * the end. That switch gives the icon back, since CreateSprite treats an inactive icon as free.
 * Counting and highlighting run as routines over several frames.
 */
#include "framework/counters/UIEffects.h"

#include "engine/base/Text.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/UiTweens.h"
#include "framework/functions/Utilities.h"
#include "framework/widgets/UISelectableItem.h"

#include <algorithm>

namespace Nerith::Core {
namespace {

constexpr float flyingIconSize = 42;
constexpr float iconFadeSeconds = 0.15f;
constexpr float iconSwell = 1.1f;
constexpr float mostIconSpin = 720;

/// The share of the way that an icon covers in the first half of its time.
constexpr float firstLegShare = 0.3f;

constexpr float arrivalPunch = 0.2f;
constexpr float arrivalPunchSeconds = 1.5f;
constexpr float arrivalAtShare = 0.975f;

constexpr float quickestHighlight = 0.1f;

/// What a counter writes around its number. Kept in the routine's own frame: a counter starts with
/// each coin that the player picks up.
struct CountedText {
    std::string before;
    std::string after;
    int decimals = 0;

    std::string Of(float value) const { return before + text::Fixed(value, decimals) + after; }
};

// The last pass writes `to` itself, so an overshoot does not show. From 0 to 100 over 1 second, at
// 0.25 seconds a frame, the label reads 25, 50, 75 and 100. A time of 0 writes the end at once,
// and a label that has gone ends the count.
Routine CountOnLabel(Ref<TextLabel> label, float from, float to, float time, CountedText write) {
    for (float progress = 0; label && progress < 1;) {
        progress = time > 0 ? progress + Time::RealDelta() / time : 1;
        label->SetText(write.Of(progress >= 1 ? to : Lerp(from, to, progress)));
        co_await NextFrame();
    }
}

// The slowing is tested only after a full pass, so the highlight stops on the last item even if
// the time runs out midway. An empty list must leave at once, as a pass without items never waits
// and would spin; onComplete is still called.
Routine HighlightInTurn(std::vector<Ref<UISelectableItem>> items, std::shared_ptr<float> delay,
                        tween::Tween slowing, Callback<> onComplete) {
    do {
        for (const Ref<UISelectableItem>& item : items) {
            item->HighlightSlot();
            Haptics::Impulse(HapticStrength::Light);
            co_await GameSeconds(*delay);
        }
    } while (!items.empty() && slowing.IsActive());
    onComplete();
}

} // namespace

SKERRY_REGISTER(UIEffects);

void UIEffects::Describe(Type<UIEffects>& type) {
    type.Base<UIScreen>();
    type.Field("spriteHolder", &UIEffects::spriteHolder).Required();
}

Vector2 UIEffects::PointOf(Ref<RectTransform> rect) const {
    return Utilities::SwitchToRectTransform(rect, spriteHolder->Find<RectTransform>());
}

void UIEffects::FlyObject(Ref<RectTransform> startRect, Ref<RectTransform> endRect, float duration,
                          Ref<Sprite> sprite, int count, float manualRotation) {
    FlyObject(PointOf(startRect), endRect, duration, sprite, count, manualRotation);
}

void UIEffects::FlyObject(Vector2 startPos, Ref<RectTransform> endRect, float duration,
                          Ref<Sprite> sprite, int count, float manualRotation) {
    for (int flown = 0; flown < count; ++flown) {
        FlyObject(startPos, PointOf(endRect), duration, sprite, manualRotation);
    }

    Node* target = endRect->GetNode();
    // A punch cut short would leave the target off its size, so the scale goes back to 1 before a
    // new one. With a duration of 1 second that one starts at 0.975, just before the icons land.
    tween::Kill(target);
    target->SetLocalScale(1);
    tween::PunchScale(target, arrivalPunch, arrivalPunchSeconds)
        .SetDelay(duration * arrivalAtShare);
}

void UIEffects::FlyObject(Ref<RectTransform> startRect, Vector2 endPos, float duration,
                          Ref<Sprite> sprite, int count, float manualRotation) {
    for (int flown = 0; flown < count; ++flown) {
        FlyObject(PointOf(startRect), endPos, duration, sprite, manualRotation);
    }
}

void UIEffects::FlyObject(Vector2 startPos, Vector2 endPoint, float duration, Ref<Sprite> sprite,
                          float manualRotation) {
    const Ref<UiImage> icon = CreateSprite(sprite);
    const Ref<Node> node = icon->GetNode();
    const Ref<RectTransform> rect = icon->Find<RectTransform>();
    if (sprite) {
        icon->sprite = sprite;
    }
    node->SetLocalScale(1);
    rect->SetSize(Vector2(flyingIconSize));
    rect->SetAnchoredPosition(startPos);
    // Being active also marks the icon as taken, so the next one of the same call gets another.
    node->SetActive(true);

    const float spin =
        manualRotation != 0 ? manualRotation : Random::Looks().Range(-mostIconSpin, mostIconSpin);
    tween::Fade(icon, 1, iconFadeSeconds).From(0.0f);
    tween::LocalRotate(node, Vector3(0, 0, spin), duration, tween::RotateMode::Beyond360);
    tween::PunchScale(node, iconSwell, duration, 1);

    // Over 1 second from 0 to 100, the icon slows towards 30 at half time, then speeds up to reach
    // 100.
    tween::MakeSequence(node)
        .Append(tween::AnchoredMove(rect, Lerp(startPos, endPoint, firstLegShare), duration / 2)
                    .SetEase(tween::Ease::OutSine))
        .Append(tween::AnchoredMove(rect, endPoint, duration / 2).SetEase(tween::Ease::InSine))
        .OnComplete({node, [node] { node->SetActive(false); }});
}

// Icons are pooled by picture. A pool grows only when all its icons are in flight, so it becomes
// as large as the most that flew at once.
Ref<UiImage> UIEffects::CreateSprite(Ref<Sprite> sprite) {
    auto pool = std::ranges::find(catchedSprites, sprite, &CatchedSprite::sprite);
    if (pool == catchedSprites.end()) {
        pool = catchedSprites.insert(pool, {sprite});
    }

    for (const Ref<UiImage>& icon : pool->catchedObjects) {
        if (!icon->GetNode()->IsActiveSelf()) {
            return icon;
        }
    }
    return pool->catchedObjects.emplace_back(Instantiate(spriteHolder, GetNode()));
}

RoutineHandle UIEffects::TextCounter(Ref<TextLabel> text, float from, float to, float time,
                                     std::string additionalText, std::string additionalTextAtStart,
                                     int decimals) {
    return Start(
        CountOnLabel(text, from, to, time,
                     {std::move(additionalTextAtStart), std::move(additionalText), decimals}));
}

void UIEffects::PlayRandomItemsPickAnimation(std::vector<Ref<UISelectableItem>> animatedItems,
                                             Callback<> onComplete, float pickAnimationMaxDelay,
                                             float addDurationPerItem,
                                             float pickAnimationMaxDuration, tween::Ease curve) {
    const auto count = static_cast<float>(animatedItems.size());
    // By default three items give 1.5 seconds, while ten would give 5 and are held to 2. A single
    // item gets 0.1.
    const float duration = count == 1
                               ? quickestHighlight
                               : Clamp(addDurationPerItem * count, 0, pickAnimationMaxDuration);

    // The tween writes the delay while the routine reads it, and both may outlive this call, so
    // they share its ownership.
    const auto delay = std::make_shared<float>(0);
    const tween::Tween slowing = tween::Number(quickestHighlight, pickAnimationMaxDelay, duration,
                                               {this, [delay](float value) { *delay = value; }})
                                     .SetEase(curve);
    Start(HighlightInTurn(std::move(animatedItems), delay, slowing, std::move(onComplete)));
}

} // namespace Nerith::Core
