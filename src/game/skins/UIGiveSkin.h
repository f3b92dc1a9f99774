#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/TextLabel.h"
#include "framework/screens/UIScreen.h"
#include "framework/widgets/PerfectButtonAnimation.h"
#include "game/skins/ISkin.h"

#include <vector>

namespace game {

class UIPreviewsHandler;

/// A gift of one or more skins for an advert, which unlocks them in the shop.
class UIGiveSkin final : public Nerith::Core::UIScreen {
public:
    static void Describe(Type<UIGiveSkin>& type);

    /// Offers the skins; with none the screen closes at once.
    void EnableGift(std::vector<Ref<ISkin>> gift);
    void WatchAD();
    void OpenGift(bool success);
    void Hide() override;
    void Reset() override;

private:
    void InitializeGift(const std::string& headerText);
    void InstantiatePreview();
    void GiveSkinLogic();
    void FadeRaysAndWaves();
    void LetDecline();
    void Unwrap();
    void FinishHiding();

    float showDelay = 0.5f;
    Ref<UIPreviewsHandler> previewsHandler;
    Ref<TextLabel> header;
    Ref<FadeGroup> buttonCanvas;
    Ref<Nerith::Core::PerfectButtonAnimation> adButton;
    Ref<TextLabel> noThanks;
    Ref<ParticleSystem> openGiftFX;
    Ref<ParticleSystem> itemFX;
    std::vector<Ref<ISkin>> treasure;
    bool opened = false;
};

} // namespace game
