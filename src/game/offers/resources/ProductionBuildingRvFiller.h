#pragma once

#include "game/offers/resources/ResourceOffer.h"
#include "game/resources/ResourcesCargo.h"

namespace game {

/// Offers to fill a building's pile while that has room. After any answer it rests for a time.
class ProductionBuildingRvFiller final : public ResourceOffer {
public:
    enum class State { None, Hide, Show };

    static void Describe(Type<ProductionBuildingRvFiller>& type);

    void OnShowPopup() override;
    void OnApplyReward() override;

    void ApplyReward();

    /// Leaving `Hide`, even for `Hide` again, calls off the rest.
    void SetState(State state);

private:
    void OnEnable() override;
    void OnFrame() override;

    void Complete(bool earned) override;

    Ref<ResourcesCargo> _attachedResourcesCargo;
    Ref<Node> _showState;
    float _hideDuration = 60;

    State _state = State::None;
    float _stateTime = 0;
    bool _hideUseTime = false;
};

} // namespace game
