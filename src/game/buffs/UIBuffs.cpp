/*
 * Hands free counters to buffs as they start and takes them back as they end, updating those in
 * use each frame.
 */
#include "game/buffs/UIBuffs.h"

namespace game {

SKERRY_REGISTER(UIBuffs);

void UIBuffs::Describe(Type<UIBuffs>& type) {
    type.Base<UIScreen>();
    type.Field("_counters", &UIBuffs::_counters).Required();
}

void UIBuffs::AddBuff(Ref<BuffBase> buff) {
    if (_availableCounters.empty()) {
        return;
    }

    _runningBuffsCounters.push_back(_availableCounters.front());
    // Taken from the front and returned at the back, so a counter that was just freed, and may
    // still be shrinking, is used last.
    _availableCounters.erase(_availableCounters.begin());
    _runningBuffsCounters.back()->Show(buff);
}

void UIBuffs::RemoveBuff(Ref<BuffBase> buff) {
    const auto counter = std::ranges::find(_runningBuffsCounters, buff, &UIBuffCounter::GetBuff);
    // A buff that started when no counter was free is not found here.
    if (counter == _runningBuffsCounters.end()) {
        return;
    }

    (*counter)->Hide();
    _availableCounters.push_back(*counter);
    // The erase makes the iterator invalid, so it comes last.
    _runningBuffsCounters.erase(counter);
}

void UIBuffs::OnFrame() {
    for (const Ref<UIBuffCounter>& counter : _runningBuffsCounters) {
        counter->UpdateCounter();
    }
}

} // namespace game
