#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/skins/ISkin.h"

#include <vector>

namespace game {

/// Puts a 3-D copy of a skin into the interface, and animates it: an item on its own, or a
/// character with what it wears.
class UIPreviewsHandler final : public Component {
public:
    static void Describe(Type<UIPreviewsHandler>& type);

    void SetItemPreview(const ISkin& skin);
    void SetCharacterPreview(const ISkin& skin);

    /// One wearable for each slot; a second one for a slot takes the place of the first.
    void SetWearPreview(const ISkin& skin, int wearSlot);

    void SelectPreviewAnimation(ISkinType type);
    void ShowPreviewAnimation(ISkinType type);
    void HidePreviewAnimation();
    void RunIdlePreviewAnimation(ISkinType type);
    void ClearPreview();

    Ref<Node> CurrentPreview() const { return currentPreview; }
    const std::vector<Ref<Node>>& CurrentWears() const { return currentWears; }
    Ref<UiImage> Rays() const { return previewRays->Find<UiImage>(); }

    bool previewShowed = false;

private:
    void ShowWearHolder(bool show);
    void DestroyCurrentPreview();
    static void IntoInterface(const Ref<Node>& preview);
    static void Swell(const Ref<Node>& holder, float by);

    Ref<RectTransform> previewHolder;
    Ref<RectTransform> previewWearHolder;
    Ref<RectTransform> previewRays;

    /// The character that wearables are fitted to.
    Ref<Node> previewWearTarget;
    int maxWearSlots = 0;
    Ref<Node> currentPreview;
    std::vector<Ref<Node>> currentWears;
};

} // namespace game
