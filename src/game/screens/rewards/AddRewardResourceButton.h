#pragma once

#include "framework/adverts/UiRewardAdButton.h"
#include "game/screens/rewards/ButtonAccessController.h"

namespace game {

class Building;
class ResourceData;
class ResourcesCargo;

/// Stands beside a building and gives two full piles of what that makes, for an advert or a ticket.
/// It shows while the player is near and the building is well.
class AddRewardResourceButton final : public Component {
public:
    static void Describe(Type<AddRewardResourceButton>& type);

    void OnResourceCollect();

    /// What an advert gives now: it comes past the capacity.
    int RewardCount() const;

private:
    void OnFirstFrame() override;

    void UpdateResourceCount();
    void UpdateRotation() const;
    void ActiveCheck(int level);
    void SetOffered(bool offered);
    void CheckDistance();
    void Show() const;
    void Hide() const;
    void OnAdvertEnded(bool hasReward) const;

    Ref<Canvas> _canvas;
    Ref<FadeGroup> _canvasGroup;
    Ref<ButtonAccessController> _buttonAccessController;
    Ref<PerfectButtonAnimation> _button;
    Ref<UiRewardAdButton> _rewardAdButton;
    float _showDistance = 0;
    Ref<TextLabel> _resourceCountText;
    Ref<UiImage> _icon;
    Ref<ResourceData> _resourceData;
    std::string _adPlace;
    Ref<ResourcesCargo> _resourcesCargo;
    Ref<Building> _building;

    int _resourceCount = 0;
    bool isActive = false;
    bool distanceReached = false;
};

} // namespace game
