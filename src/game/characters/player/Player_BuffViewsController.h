#pragma once

#include "game/Prelude.h"

namespace game {

/// What the player wears or rides while a buff runs: one object for each class of buff.
class Player_BuffViewsController final : public Component {
public:
    struct BuffView {
        static void Describe(Type<BuffView>& type);

        void SetVisibility(bool state) const { buffView->SetActive(state); }
        void SetViewState(bool enable);

        Ref<Asset> buff; ///< It stands for every buff of its class.
        Ref<Node> buffView;
        bool isUsing = false;
    };

    static void Describe(Type<Player_BuffViewsController>& type);

    /// Both ignore a buff that has no view.
    void EnableBuffFX(Ref<Asset> buff) { SetBuffState(*buff, true); }
    void DisableBuffFX(Ref<Asset> buff) { SetBuffState(*buff, false); }

    /// The buffs run on unseen.
    void HideBuffs() { SetRunningViewsShown(false); }
    void ShowBuffs() { SetRunningViewsShown(true); }

    std::vector<BuffView> effects;

private:
    void SetBuffState(const Asset& buff, bool enable);
    void SetRunningViewsShown(bool shown) const;
};

} // namespace game
