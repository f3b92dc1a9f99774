#pragma once

#include "engine/ui/Ui.h"
#include "framework/widgets/PerfectButtonAnimation.h"
#include "game/Prelude.h"

namespace game {

/// Offers to refill a fishing spot for an advert, and counts down to its next free attempt.
class RvButtonFishing final : public Component {
public:
    static void Describe(Type<RvButtonFishing>& type);

    void OnRvFishingCollect();
    void UpdateTimer(const std::string& text, bool enable) const;
    void EndTimeout() const;

    /// The reward was earned.
    Event<> OnClickButton;

private:
    void OnAdvertEnded(bool hasReward) const;

    Ref<Component> _buttonAccessController;
    Ref<PerfectButtonAnimation> _button;
    Ref<TextLabel> _rvTimeText;
    Ref<Node> _rvButtonContent;
    std::string _adPlace;
};

} // namespace game
