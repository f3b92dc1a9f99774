#pragma once

#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/adverts/UiRewardAdButton.h"
#include "game/screens/rewards/ButtonAccessController.h"

namespace game {

class UpgradesLevelService;

/// Gives money or experience for an advert, and then rests for a while, even across a restart. The
/// rest is stored under the name of its node. A ticket buys the reward with no rest.
class AddValueRvButton final : public Component {
public:
    enum class ValueType { Money, XP };

    static void Describe(Type<AddValueRvButton>& type);

    void OnRvMoneysCollect();

    Event<> onValueAdded;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void WorkOutReward();
    void OnAdvertEnded(bool hasReward, AdvertisingAdapter::SuccessType how);
    void GiveReward() const;

    void SetRvTimeout(double stamp);
    void EndTimeout();
    void ShowResting(bool resting);
    void StoreTimeout() const;
    std::string TimeoutKey() const { return Name() + " rv button lock time"; }

    Ref<ButtonAccessController> _buttonAccessController;
    Ref<PerfectButtonAnimation> _button;
    Ref<TextLabel> _moneysText;
    Ref<UiRewardAdButton> rewardADButton;
    Ref<TextLabel> _rvTimeText;
    Ref<Node> _rvButtonContent;
    std::string _adPlace;
    ValueType _valueType = ValueType::Money;

    float _cooldown = 0;
    float _valueToGive = 0;
    double _timeoutStamp = 0; ///< When the rest began, in UTC seconds; 0 for none.
    Ref<UpgradesLevelService> _levelService;
    bool _timeoutIsRunning = false;
};

} // namespace game
