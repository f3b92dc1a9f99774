/*
 * Takes each running buff through its life. AddBuff starts it and shows it, OnFrame advances its
 * clock, and DelBuff undoes all that. A buff calls DelBuff from its own Update, so the list can
 * shrink while OnFrame walks it.
 */
#include "game/buffs/BuffCollection.h"

#include "framework/screens/UIManager.h"
#include "game/buffs/UIBuffs.h"
#include "game/characters/player/Player_BuffViewsController.h"

namespace game {

SKERRY_REGISTER(BuffCollection);

void BuffCollection::Describe(Type<BuffCollection>& type) {
    type.Priority(-100);
    type.Field("_effectsController", &BuffCollection::_effectsController).Required();
}

void BuffCollection::AddBuff(Ref<BuffBase> buff) {
    if (std::ranges::find(_buffs, buff) != _buffs.end()) {
        return;
    }

    // Enter may look for the player through the collection that Awake2 stores, so the order
    // matters.
    buff->Awake2(this);
    buff->Enter();
    _buffs.push_back(buff);
    _effectsController->EnableBuffFX(buff);
    UIManager::GetModule<UIBuffs>()->AddBuff(buff);
}

void BuffCollection::DelBuff(Ref<BuffBase> buff) {
    // Erasing first makes a second call for the same buff do nothing.
    if (std::erase(_buffs, buff) == 0) {
        return;
    }

    _effectsController->DisableBuffFX(buff);
    UIManager::GetModule<UIBuffs>()->RemoveBuff(buff);
    buff->Exit();
    Assets::Release(buff);
}

void BuffCollection::PauseBuffs(bool state) {
    for (const Ref<BuffBase>& buff : _buffs) {
        buff->pauseTimer = state;
    }
}

void BuffCollection::OnFrame() {
    // A buff that ends leaves the list, and the next takes its place.
    for (std::size_t index = 0; index < _buffs.size();) {
        const Ref<BuffBase> buff = _buffs[index];
        buff->Update();
        // The handle has to test false once its buff is released; otherwise the one that moved
        // into this slot would miss a frame.
        index += buff ? 1 : 0;
    }
}

void BuffCollection::OnTeardown() {
    for (const Ref<BuffBase>& buff : std::exchange(_buffs, {})) {
        buff->Exit();
    }
}

} // namespace game
