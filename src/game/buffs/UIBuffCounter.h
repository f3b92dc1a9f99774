#pragma once

#include "engine/ui/UiImage.h"
#include "game/buffs/BuffBase.h"

namespace game {

/// One running buff on the HUD: its icon, and how much of its time is left.
class UIBuffCounter final : public Component {
public:
    static void Describe(Type<UIBuffCounter>& type);

    void Show(Ref<BuffBase> buff);
    void Hide();
    void UpdateCounter() { _progress->fillAmount = currentBuff->GetProgress(); }

    Ref<BuffBase> GetBuff() const { return currentBuff; }

private:
    Ref<UiImage> _icon;
    Ref<UiImage> _progress;
    Ref<BuffBase> currentBuff;
};

} // namespace game
