/*
 * Pops a counter in for a buff and shrinks it out again, switching the node off once the shrinking
 * is done.
 */
#include "game/buffs/UIBuffCounter.h"

namespace game {
namespace {

constexpr float counterPopSeconds = 0.35f;

} // namespace

SKERRY_REGISTER(UIBuffCounter);

void UIBuffCounter::Describe(Type<UIBuffCounter>& type) {
    type.Field("_icon", &UIBuffCounter::_icon).Required();
    type.Field("_progress", &UIBuffCounter::_progress).Required();
}

void UIBuffCounter::Show(Ref<BuffBase> buff) {
    currentBuff = buff;
    if (buff) {
        _icon->sprite = buff->timerIcon;
    }

    // It may still be shrinking after its last buff.
    tween::Kill(GetNode());
    // With the old tween gone, its OnComplete can no longer switch off the node that is made
    // active here.
    GetNode()->SetActive(true);
    tween::Scale(GetNode(), 1, counterPopSeconds).From(0.0f).SetEase(tween::Ease::OutBack);
}

void UIBuffCounter::Hide() {
    // UpdateCounter reads currentBuff unchecked, so it must not be called from here until the next
    // Show.
    currentBuff = {};
    tween::Scale(GetNode(), 0, counterPopSeconds)
        .SetEase(tween::Ease::InSine)
        .OnComplete({this, [this] { GetNode()->SetActive(false); }});
}

} // namespace game
