/*
 * Runs the clock that buffs share and turns their multipliers into text. BuffCollection calls
 * Awake2 to set the owner and restart the time, then Update once a frame. When the time is up, the
 * buff asks that collection to remove it.
 */
#include "game/buffs/BuffBase.h"

#include "engine/graphics/Sprite.h"
#include "framework/localization/LocalizationModule.h"
#include "game/buffs/BuffCollection.h"

namespace game {

void BuffBase::Describe(Type<BuffBase>& type) {
    type.Field("icon", &BuffBase::icon);
    type.Field("timerIcon", &BuffBase::timerIcon);
    type.Field("pickupClip", &BuffBase::pickupClip);
    type.Field("rewardPlace", &BuffBase::rewardPlace);
    type.Field("description", &BuffBase::description);
    type.Field("_duration", &BuffBase::_duration);
    type.Field("_cooldown", &BuffBase::_cooldown);
}

void BuffBase::Awake2(Ref<BuffCollection> collection) {
    _buffCollection = collection;
    _time = 0;
}

float BuffBase::GetProgress() const {
    // The range runs backwards, so the result falls: with a duration of 30, a time of 0 gives 1
    // and a time of 15 gives 0.5.
    return InverseLerp(_duration, 0, _time);
}

void BuffBase::Update() {
    if (pauseTimer) {
        return;
    }

    _time += Time::Delta();
    if (_duration <= _time) {
        // This releases the buff itself, so no member may be touched after it.
        _buffCollection->DelBuff(this);
    }
}

void BuffBase::SetRemoteValues(float, float, float) {
    throw DataError(fmt::format("{} has no values to tune", Name()));
}

std::string BuffBase::ValuesText(const std::string& firstKey, const std::string& otherKey) const {
    std::string text;
    for (const auto& [name, value] : GetValuesData()) {
        const bool isFirst = text.empty();
        // A multiplier of 1.5 reads as +50%.
        text += fmt::format("+{}% {}{}", RoundToInt((value - 1) * 100),
                            LocalizationUtilities::GetValue(isFirst ? firstKey : otherKey, name),
                            isFirst ? "\n" : "");
    }
    return text;
}

} // namespace game
