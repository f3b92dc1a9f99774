/*
 * Runs the debug panel: its operations are registered by name, and many of them flip a flag or
 * step an index and then apply it to the camera, the adverts, the player or the interface.
 * Creation fetches the level loader and the upgrade collection before it fills the choosers,
 * because one of them lists that collection. The chosen character pack and language are kept in
 * static members, so the screen that is created after a reload picks them up again.
 */
#include "game/debug/UIDebug.h"

#include "engine/input/Input.h"
#include "engine/ui/UiTweens.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/camera/CameraHandler.h"
#include "framework/counters/UIMoneys.h"
#include "framework/input/UIInput.h"
#include "framework/localization/FindLocalizationText.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UITransition.h"
#include "framework/stages/ILevelLoader.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "framework/user/UserSession.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/characters/player/SkinManager.h"
#include "game/debug/UIConsole.h"
#include "game/progression/upgrades/UpgradeCollection.h"
#include "game/resources/ResourceData.h"
#include "game/resources/UIResourcesCanvas.h"
#include "game/screens/UIGame.h"
#include "game/screens/upgrades/UIUpgradesLevelBar.h"
#include "game/stage/World.h"
#include "sdk/core/ZorvanKitLanguage.h"

namespace game {
namespace {

constexpr float debugPanelFadeSeconds = 0.25f;
constexpr float canvasesTurnDelay = 0.05f;
constexpr float playerOutlineWidth = 50;
constexpr float reloadFadeSeconds = 0.25f;
constexpr float reloadFadeDelay = 1;

struct DebugLanguage {
    ZorvanKitLanguage language;
    std::string_view label;
};

// The order here is the order of the cycle. The stored language is an index into this table, not
// an enum value, and the declared size must match the rows, since a missing row would become an
// empty entry.
constexpr std::array<DebugLanguage, 11> debugLanguages{{
    {ZorvanKitLanguage::English, "(Current English)"},
    {ZorvanKitLanguage::Russian, "(Current Russian)"},
    {ZorvanKitLanguage::German, "(Current German)"},
    {ZorvanKitLanguage::French, "(Current French)"},
    {ZorvanKitLanguage::Spanish, "(Current Spanish)"},
    {ZorvanKitLanguage::Italian, "(Current Italian)"},
    {ZorvanKitLanguage::Portuguese, "(Current Portuguese)"},
    {ZorvanKitLanguage::Japanese, "(Current Japanese)"},
    {ZorvanKitLanguage::ChineseSimplified, "(Current ChineseSimplified)"},
    {ZorvanKitLanguage::Korean, "(Current Korean)"},
    {ZorvanKitLanguage::Ukrainian, "(Current Ukrainian)"},
}};

/// The index after this one, going round.
int NextInCycle(int index, std::size_t count) {
    // With 11 entries, 3 gives 4 and 10 gives 0. A count of zero also gives 0, so a caller that
    // indexes with the result must check for an empty list first.
    return index + 1 < static_cast<int>(count) ? index + 1 : 0;
}

// Inactive canvases are turned too, so that they already face the right way when they are shown
// later.
void TurnCanvasesToCamera() {
    const auto canvases =
        World::actualWorld->FindAllInChildren<UIResourcesCanvas>(Search::IncludeInactive);
    for (const Ref<UIResourcesCanvas>& canvas : canvases) {
        canvas->UpdateRotation();
    }
}

} // namespace

SKERRY_REGISTER(UIDebug);

void UIDebug::Describe(Type<UIDebug>& type) {
    type.Base<UIScreen>();
    type.Field("normalMainCameraCullingMask", &UIDebug::normalMainCameraCullingMask);
    type.Field("postProcessMainCameraCullingMask", &UIDebug::postProcessMainCameraCullingMask);
    type.Field("postProcessCamera", &UIDebug::postProcessCamera).Required();
    type.Field("panel", &UIDebug::panel).Required();
    type.Field("resources_dropdown", &UIDebug::resources_dropdown).Required();
    type.Field("upgrades_dropdown", &UIDebug::upgrades_dropdown).Required();
    type.Field("_switchDebugPanelText", &UIDebug::_switchDebugPanelText).Required();
    type.Field("setCapacityText", &UIDebug::setCapacityText).Required();
    type.Field("_noadsText", &UIDebug::_noadsText).Required();
    type.Field("_languageText", &UIDebug::_languageText).Required();
    type.Field("console", &UIDebug::console).Required();
    type.Field("hideUIButton", &UIDebug::hideUIButton).Required();

    type.Operation("SwitchPanel", &UIDebug::SwitchPanel);
    type.Operation("HideUI", &UIDebug::HideUI);
    type.Operation("ShowConsole", &UIDebug::ShowConsole);
    type.Operation("SwitchCamera", &UIDebug::SwitchCamera);
    type.Operation("SwitchGrayscale", &UIDebug::SwitchGrayscale);
    type.Operation("SwitchOutline", &UIDebug::SwitchOutline);
    type.Operation("ChangePlayerSkin", &UIDebug::ChangePlayerSkin);
    type.Operation("DisableAD", &UIDebug::DisableAD);
    type.Operation("SwitchStickmans", &UIDebug::SwitchStickmans);
    type.Operation("SwitchLanugage", &UIDebug::SwitchLanugage);
    type.Operation("AddMoneys", &UIDebug::AddMoneys);
    type.Operation("AddGems", &UIDebug::AddGems);
    type.Operation("AddTickets", &UIDebug::AddTickets);
    type.Operation("AddResource", &UIDebug::AddResource);
    type.Operation("ClearStack", &UIDebug::ClearStack);
    type.Operation("SetMaxPlayerCapacity", &UIDebug::SetMaxPlayerCapacity);
    type.Operation("SwitchMoneyStacks", &UIDebug::SwitchMoneyStacks);
    type.Operation("UnlockUpgrade", &UIDebug::UnlockUpgrade);
    type.Operation("UnlockClosestBuilding", &UIDebug::UnlockClosestBuilding);
    type.Operation("FireClosestBuilding", &UIDebug::FireClosestBuilding);
    type.Operation("VirusClosestBuilding", &UIDebug::VirusClosestBuilding);
    type.Operation("SpawnRaccoon", &UIDebug::SpawnRaccoon);
    type.Operation("AddVillager", &UIDebug::AddVillager);
    type.Operation("UnlockAll", &UIDebug::UnlockAll);
    type.Operation("OpenSequence", &UIDebug::OpenSequence);
    type.Operation("SwitchLevel", &UIDebug::SwitchLevel);
}

void UIDebug::OnCreate() {
    _levelLoader = DiNodeExternal::Get<ILevelLoader>();
    _upgradeCollection = DiNodeExternal::Get<UpgradeCollection>();
    // An empty name means that no pack has been chosen yet, and the world keeps its own. After a
    // reload this hands the earlier choice to the new world.
    if (!currentPackName->empty()) {
        World::actualWorld->SetCharacterPack(*currentPackName);
    }

    FillChoosers();
    // The panel's flag starts as true, so this first switch turns it to false: the panel starts
    // closed, with its button reading "Show".
    SwitchPanel();
    ShowLanguage();
}

// The resource options must stay in the order of the full list of kinds, because the cheat that
// adds resources uses the chosen position as an index into that list. An upgrade is looked up by
// its option's text instead, so there the names matter and not the order.
void UIDebug::FillChoosers() const {
    std::vector<std::string> upgrades;
    std::vector<Ref<Sprite>> upgradeIcons;
    for (const Ref<Upgrade>& upgrade : _upgradeCollection->GetUpgradesCollection()) {
        upgrades.push_back(upgrade->Name());
        upgradeIcons.push_back(upgrade->icon);
    }
    upgrades_dropdown->SetOptions(std::move(upgrades), std::move(upgradeIcons));

    std::vector<std::string> kinds;
    std::vector<Ref<Sprite>> kindIcons;
    for (const Ref<ResourceData>& kind : ResourceData::All()) {
        kinds.push_back(kind->Name());
        kindIcons.push_back(kind->GetIcon());
    }
    resources_dropdown->SetOptions(std::move(kinds), std::move(kindIcons));
}

void UIDebug::OnFrame() {
    if (Input::WasKeyPressed(Key::Q)) {
        HideUI();
    }
    if (Input::WasKeyPressed(Key::F1)) {
        UnlockClosestBuilding();
    }
}

void UIDebug::Show() {
    UIScreen::Show();
    // This button is not part of the screen, so the base class does not switch it and both
    // overrides must.
    hideUIButton->SetActive(true);
}

void UIDebug::Hide() {
    UIScreen::Hide();
    hideUIButton->SetActive(false);
}

void UIDebug::SwitchPanel() {
    panelState = !panelState;
    // A fade that is still running is stopped first, or after two quick presses the old and the
    // new one would both drive the panel's opacity.
    tween::Kill(panel);
    tween::Fade(panel, panelState ? 1.0f : 0.0f, debugPanelFadeSeconds);
    // Input follows the flag at once, without waiting for the fade, so a closing panel takes no
    // more clicks.
    panel->interactable = panelState;
    panel->blocksRaycasts = panelState;
    _switchDebugPanelText->SetText(panelState ? "Hide" : "Show");
}

void UIDebug::HideUI() {
    if (!User::GetSession()->IsRunning()) {
        return;
    }

    UIHiden = !UIHiden;
    // This screen is in the list as well, so hiding the interface also hides the debug panel. Each
    // module is used without a check, so all of them must exist while a session is running.
    const std::array<Ref<UIScreen>, 5> screens{
        this, UIManager::GetModule<UIGame>(), UIManager::GetModule<UIUpgradesLevelBar>(),
        UIManager::GetModule<UIMoneys>(), UIManager::GetModule<UIInput>()};
    for (const Ref<UIScreen>& screen : screens) {
        screen->canvas->alpha = UIHiden ? 0 : 1;
        screen->canvas->interactable = !UIHiden;
    }
}

void UIDebug::ShowConsole() {
    console->hidden = !console->hidden;
}

void UIDebug::SwitchCamera() {
    const auto& presets = Database::GetDatabase()->cameraPresets;
    // The index counts from 0 but the preset names count from 1: with three presets, 0 steps to 1
    // and asks for "idle_2", and 2 goes round to "idle_1".
    cameraPreset = NextInCycle(cameraPreset, presets.size());
    const auto* preset = presets.Find(fmt::format("idle_{}", cameraPreset + 1));
    // The count covers every preset, whatever its name, so an "idle" name may be absent. The index
    // has still moved on, and the next press tries the following one.
    if (preset == nullptr) {
        return;
    }

    CameraHandler::instance->SetCameraPreset(*preset);
    // Dropping the pending turn means that several quick presses end in a single turn of the
    // canvases, shortly after the last change of preset.
    updateCanvasesTween.Kill();
    updateCanvasesTween =
        tween::AfterRealTime(canvasesTurnDelay, {this, [] { TurnCanvasesToCamera(); }});
}

void UIDebug::SwitchGrayscale() {
    grayscaleEnabled = !grayscaleEnabled;
    // The mask and the second camera change together, from the same flag, so that the two never
    // disagree about which view is on.
    CameraHandler::MainCamera()->cullingMask =
        grayscaleEnabled ? postProcessMainCameraCullingMask : normalMainCameraCullingMask;
    postProcessCamera->GetNode()->SetActive(grayscaleEnabled);
}

void UIDebug::SwitchOutline() {
    if (!outline) {
        OutlinePlayer();
        return;
    }

    // The flag is cleared even when the mesh has gone, for instance with its player, so the next
    // press can outline a new one.
    outline = false;
    if (_outlinedMesh) {
        DestroyNow(_outlinedMesh->Find<MeshOutline>());
        _outlinedMesh->SetSharedMaterials(playerMats);
    }
}

void UIDebug::OutlinePlayer() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::Get();
    _outlinedMesh = player ? player->host->anim->FindInChildren<MeshRenderer>() : nullptr;
    // Without a player or a renderer the flag stays false, so the next press tries again instead
    // of trying to remove an outline.
    if (!_outlinedMesh) {
        return;
    }

    outline = true;
    // The full list has to be saved before the next line cuts it to one material, as switching the
    // outline off restores the mesh from this copy.
    playerMats = _outlinedMesh->SharedMaterials();
    _outlinedMesh->SetSharedMaterials({_outlinedMesh->SharedMaterial()});
    const Ref<MeshOutline> effect = _outlinedMesh->GetNode()->AddComponent<MeshOutline>();
    effect->color = Color::black;
    effect->width = playerOutlineWidth;
}

void UIDebug::ChangePlayerSkin() {
    if (const Ref<SkinManager> skins = Scenes::Find<SkinManager>()) {
        skins->ChangeSkin(false);
    }
}

void UIDebug::DisableAD() {
    const Ref<AdvertisingAdapter> adapter = AdvertisingAdapter::instance();
    // Leaving before the flag flips keeps the flag and the button's text in step with the adverts.
    if (!adapter) {
        return;
    }

    // The banner can be changed only while adverts are on.
    ADHiden = !ADHiden;
    if (ADHiden) {
        AdvertisingAdapter::HideBanner();
        adapter->settings->enableAds = false;
    } else {
        adapter->settings->enableAds = true;
        AdvertisingAdapter::ShowBanner();
    }
    _noadsText->SetText(ADHiden ? "Show AD" : "Hide AD");
}

void UIDebug::SwitchStickmans() {
    const auto& packs = Database::GetDatabase()->packs;
    // The check comes first because the index is used on the list right after it is stepped. With
    // a single pack the index stays at 0 and the stage is still loaded again.
    if (!packs.empty()) {
        packID = NextInCycle(*packID, packs.size());
        currentPackName = packs[*packID].packName;
        LoadAfterFade(false);
    }
}

void UIDebug::LoadAfterFade(bool completeStage) const {
    // The function runs only after the fade, so it keeps its own reference to the loader and does
    // not capture this screen. Completing the level has to come before loading, or the loader
    // would be asked for the next level with the present one unfinished.
    const auto load = [loader = _levelLoader, completeStage] {
        if (completeStage) {
            loader->CompleteLevel();
        }
        loader->LoadNextLevel();
    };
    UIManager::GetModule<UITransition>()->FadeIn(reloadFadeSeconds, reloadFadeDelay, false,
                                                 {World::actualWorld, load});
}

void UIDebug::SwitchLanugage() {
    // The index is stored before the label, the save and the reload, since the label reads it now
    // and again when the reloaded scene creates this screen.
    _languageID = NextInCycle(*_languageID, debugLanguages.size());
    FindLocalizationText::Instance->ChangeLanguage(
        static_cast<int>(debugLanguages[*_languageID].language));
    ShowLanguage();

    User::GetData()->SaveData();
    Scenes::Load(Scenes::ActivePath());
}

void UIDebug::ShowLanguage() const {
    _languageText->SetText(fmt::format("Switch Language\n{}", debugLanguages[*_languageID].label));
}

} // namespace game
