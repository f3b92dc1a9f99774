/*
 * Shows copies of skins in the interface by parenting them under one of two holders and tweening
 * the holders or the copies. One item or character copy at a time is held in `currentPreview`,
 * while wearables sit beside it in `currentWears`, indexed by slot. A wearable needs
 * `previewWearTarget`, which a character preview sets, so the character comes before its
 * wearables. The idle loops run without end on the item holder and the rays until `ClearPreview`
 * kills them.
 */
#include "game/skins/UIPreviewsHandler.h"

#include "engine/scene/Layers.h"

namespace game {
namespace {

constexpr float itemTilt = 20;
constexpr float itemScale = 300;
constexpr float characterTurn = 180;
constexpr float characterScale = 100;

// Swells are added to the holder's scale, not multiplied: a holder at 1 grows to 1.15 for an item
// or 1.2 for a character or wearable.
constexpr float itemSwell = 0.15f;
constexpr float wearSwell = 0.2f;
constexpr float swellSeconds = 0.3f;
constexpr float shrinkSeconds = 0.5f;

constexpr float characterShowScale = 1.25f;
constexpr float characterShowSeconds = 0.7f;
constexpr float characterShowOvershoot = 1.5f;
constexpr Vector3 characterShowFrom{-10, 80, 0};
constexpr Vector3 characterShowTo{-10, 0, 0};
constexpr float itemShowScale = 440;
constexpr float itemShowSeconds = 1.15f;
constexpr Vector3 itemShowSpin{0, 0, 720};

constexpr float raysTurnSeconds = 10;
constexpr Vector3 itemIdleTilt{-20, 0, -20};
constexpr Vector3 itemIdleSway{0, 0, -10};
constexpr float itemSwaySeconds = 2;
constexpr float itemBob = 0.15f;
constexpr float itemBobSeconds = 1;

constexpr float previewHideSeconds = 0.2f;
constexpr float wearHideSeconds = 0.35f;

} // namespace

SKERRY_REGISTER(UIPreviewsHandler);

void UIPreviewsHandler::Describe(Type<UIPreviewsHandler>& type) {
    type.Field("previewShowed", &UIPreviewsHandler::previewShowed);
    type.Field("previewHolder", &UIPreviewsHandler::previewHolder).Required();
    type.Field("previewWearHolder", &UIPreviewsHandler::previewWearHolder).Required();
    type.Field("previewRays", &UIPreviewsHandler::previewRays).Required();
    type.Field("previewWearTarget", &UIPreviewsHandler::previewWearTarget);
    type.Field("maxWearSlots", &UIPreviewsHandler::maxWearSlots);
    type.Operation("ClearPreview", &UIPreviewsHandler::ClearPreview);
    type.Operation("HidePreviewAnimation", &UIPreviewsHandler::HidePreviewAnimation);
}

void UIPreviewsHandler::IntoInterface(const Ref<Node>& preview) {
    const int ui = Layers::Index("UI");
    preview->SetLayer(ui);
    // Inactive parts are included so that one switched on later is already on the UI layer.
    for (const Ref<Node>& part : preview->Descendants(Search::IncludeInactive)) {
        part->SetLayer(ui);
    }
}

void UIPreviewsHandler::DestroyCurrentPreview() {
    // Wearables are not fitted to a character that is on its way out.
    if (previewWearTarget == currentPreview) {
        previewWearTarget = nullptr;
    }
    Destroy(currentPreview);
    currentPreview = nullptr;
}

void UIPreviewsHandler::ShowWearHolder(bool show) {
    previewWearHolder->GetNode()->SetActive(show);
}

// A skin of another type, or one without a preview, leaves the present preview untouched.
void UIPreviewsHandler::SetItemPreview(const ISkin& skin) {
    if (skin.GetSkinType() != ISkinType::item || !skin.GetPreview()) {
        return;
    }
    // The character being replaced is still the wear target here, and its wearables go with it.
    if (previewWearTarget && previewWearHolder->GetNode()->IsActiveSelf()) {
        ShowWearHolder(false);
    }
    DestroyCurrentPreview();
    currentPreview = skin.InstantiatePreview();
    currentPreview->SetParent(previewHolder->GetNode(), Keep::LocalPose);
    currentPreview->SetLocalPosition({});
    currentPreview->SetLocalEulerAngles({0, 0, itemTilt});
    currentPreview->SetLocalScale(itemScale);
    IntoInterface(currentPreview);
    previewShowed = true;
}

// The character goes under the same holder as its wearables, so a tween on that holder moves,
// turns and scales them together.
void UIPreviewsHandler::SetCharacterPreview(const ISkin& skin) {
    if (skin.GetSkinType() != ISkinType::character || !skin.GetPreview()) {
        return;
    }
    DestroyCurrentPreview();
    ShowWearHolder(true);
    currentPreview = skin.InstantiatePreview();
    currentPreview->SetParent(previewWearHolder->GetNode(), Keep::LocalPose);
    currentPreview->SetLocalPosition({});
    currentPreview->SetLocalEulerAngles({0, characterTurn, 0});
    currentPreview->SetLocalScale(characterScale);
    IntoInterface(currentPreview);
    // From here `SetWearPreview` fits wearables to this copy, until `DestroyCurrentPreview` clears
    // the target along with it.
    previewWearTarget = currentPreview;
    previewShowed = true;
}

void UIPreviewsHandler::SetWearPreview(const ISkin& skin, int wearSlot) {
    if (skin.GetSkinType() != ISkinType::wear || !skin.GetPreview()) {
        return;
    }
    // A character copy that has been destroyed leaves nothing to fit to.
    if (!previewWearTarget) {
        Log::Warning("Set Preview Wear Target");
        return;
    }
    // With `maxWearSlots` at 3, slots 0 to 2 pass; at its default of 0 every slot is refused.
    if (wearSlot < 0 || wearSlot >= maxWearSlots) {
        return;
    }
    // Resizing keeps the wearables already held and fills new slots with null, which makes the
    // index below valid.
    currentWears.resize(maxWearSlots);
    Destroy(currentWears[wearSlot]);

    const Ref<Node> wear = skin.InstantiatePreview();
    currentWears[wearSlot] = wear;
    wear->SetParent(previewWearHolder->GetNode(), Keep::LocalPose);
    wear->SetLocalPosition({});
    wear->SetLocalRotation({});
    wear->SetLocalScale(1);
    ShowWearHolder(true);
    if (const Ref<IPreview> fitting = wear->Find<IPreview>()) {
        fitting->SetWearPreview(skin, previewWearTarget);
    }
    // The layer is set after the fitting, so nodes that the fitting may add under the wearable are
    // covered too.
    IntoInterface(wear);
    previewShowed = true;
}

// Both targets are worked out from the scale at the time of the call: a holder at 1 goes to 1 +
// `by` in 0.3 s and returns to 1 in 0.5 s.
void UIPreviewsHandler::Swell(const Ref<Node>& holder, float by) {
    const Vector3 start = holder->LocalScale();
    tween::MakeSequence(holder)
        .Append(
            tween::Scale(holder, start + Vector3(by), swellSeconds).SetEase(tween::Ease::OutSine))
        .Append(tween::Scale(holder, start, shrinkSeconds).SetEase(tween::Ease::InOutSine));
}

void UIPreviewsHandler::SelectPreviewAnimation(ISkinType type) {
    if (type == ISkinType::item) {
        Swell(previewHolder->GetNode(), itemSwell);
    } else {
        Swell(previewWearHolder->GetNode(), wearSwell);
    }
}

// Characters and wearables animate their shared holder. An item animates its own copy instead,
// which leaves the item holder free for the idle sway and bob.
void UIPreviewsHandler::ShowPreviewAnimation(ISkinType type) {
    if (type != ISkinType::item) {
        const Ref<Node> holder = previewWearHolder->GetNode();
        tween::Scale(holder, characterShowScale, characterShowSeconds)
            .From(0.0f)
            .SetEase(tween::Ease::OutBack, characterShowOvershoot);
        holder->SetLocalEulerAngles(characterShowFrom);
        tween::LocalRotate(holder, characterShowTo, characterShowSeconds)
            .SetEase(tween::Ease::OutSine);
        return;
    }
    if (!currentPreview) {
        return;
    }
    // The item grows from nothing to 440 and stays there, larger than the 300 given by
    // `SetItemPreview`.
    tween::Scale(currentPreview, itemShowScale, itemShowSeconds).From(0.0f);
    // The spin goes to the first child, so the copy keeps its own tilt. Two whole relative turns
    // end at the facing they began with.
    if (currentPreview->ChildCount() > 0) {
        tween::LocalRotate(currentPreview->Child(0), itemShowSpin, itemShowSeconds)
            .SetRelative()
            .SetEase(tween::Ease::OutCubic);
    }
}

void UIPreviewsHandler::RunIdlePreviewAnimation(ISkinType type) {
    if (type == ISkinType::wear) {
        return;
    }
    // Incremental loops start each turn where the last one ended, and linear easing hides the
    // join, so the rays turn steadily.
    tween::LocalRotate(previewRays->GetNode(), {0, 0, -360}, raysTurnSeconds)
        .SetRelative()
        .SetEase(tween::Ease::Linear)
        .SetLoops(tween::endless, tween::LoopType::Incremental);
    if (type != ISkinType::item) {
        return;
    }
    const Ref<Node> holder = previewHolder->GetNode();
    // The sway is relative, so the starting tilt is set first: the Z angle then swings between -20
    // and -30, two seconds each way.
    holder->SetLocalEulerAngles(itemIdleTilt);
    tween::LocalRotate(holder, itemIdleSway, itemSwaySeconds)
        .SetRelative()
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(tween::endless, tween::LoopType::Yoyo);
    tween::MoveY(holder, itemBob, itemBobSeconds)
        .SetRelative()
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(tween::endless, tween::LoopType::Yoyo);
}

// This only shrinks what is shown; the copies and `previewShowed` stay as they are until
// `ClearPreview`.
void UIPreviewsHandler::HidePreviewAnimation() {
    if (currentPreview && currentPreview->LocalScale() != Vector3(0)) {
        tween::Scale(currentPreview, 0, previewHideSeconds);
    }
    if (previewWearHolder->GetNode()->IsActiveSelf()) {
        tween::Scale(previewWearHolder->GetNode(), 0, wearHideSeconds);
    }
}

void UIPreviewsHandler::ClearPreview() {
    // Entries are set to null but the vector keeps its length, so readers of `CurrentWears` must
    // expect null slots.
    for (Ref<Node>& wear : currentWears) {
        Destroy(wear);
        wear = nullptr;
    }
    const Ref<Node> holder = previewHolder->GetNode();
    // The endless sway has to end before the rotation is reset, or its next step would overwrite
    // the reset.
    tween::Kill(holder);
    holder->SetLocalRotation({});
    tween::Kill(previewRays->GetNode());
    DestroyCurrentPreview();
    previewShowed = false;
    ShowWearHolder(false);
}

} // namespace game
