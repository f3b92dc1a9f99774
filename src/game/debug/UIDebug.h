#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshOutline.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextLabel.h"
#include "framework/screens/UIScreen.h"
#include "game/Prelude.h"

namespace Nerith::Core {
class ILevelLoader;
}

namespace game {

class UIConsole;
class UpgradeCollection;

/// The developers' panel of cheats and switches, shown when the game is started for debugging. Each
/// operation is a button. Q hides the interface, and F1 builds the closest building.
class UIDebug final : public UIScreen {
public:
    static void Describe(Type<UIDebug>& type);

    void Show() override;
    void Hide() override;

    // The panel and the view

    void SwitchPanel();
    void HideUI();
    void ShowConsole();
    void SwitchCamera();
    void SwitchGrayscale();
    void SwitchOutline();
    void ChangePlayerSkin();
    void DisableAD();

    /// These two load the stage again.
    void SwitchStickmans();
    void SwitchLanugage();

    // Cheats, in UIDebugCheats.cpp

    void AddMoneys();
    void AddGems();
    void AddTickets();
    void AddResource();
    void ClearStack();
    void SetMaxPlayerCapacity();
    void SwitchMoneyStacks();
    void UnlockUpgrade();

    void UnlockClosestBuilding();
    void FireClosestBuilding();
    void VirusClosestBuilding();
    void SpawnRaccoon();
    void AddVillager();

    void UnlockAll();
    void OpenSequence();
    void SwitchLevel();

    bool UIHiden = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    void FillChoosers() const;
    void ShowLanguage() const;
    void OutlinePlayer();
    void LoadAfterFade(bool completeStage) const;

    LayerMask normalMainCameraCullingMask;
    LayerMask postProcessMainCameraCullingMask;
    Ref<Camera> postProcessCamera;
    Ref<FadeGroup> panel;
    Ref<Dropdown> resources_dropdown;
    Ref<Dropdown> upgrades_dropdown;
    Ref<TextLabel> _switchDebugPanelText;
    Ref<TextLabel> setCapacityText;
    Ref<TextLabel> _noadsText;
    Ref<TextLabel> _languageText;
    Ref<UIConsole> console;

    /// It lies outside the screen, to bring the interface back.
    Ref<Node> hideUIButton;

    Ref<ILevelLoader> _levelLoader;
    Ref<UpgradeCollection> _upgradeCollection;
    bool panelState = true;
    bool grayscaleEnabled = false;
    int cameraPreset = 0;
    tween::Tween updateCanvasesTween;
    bool moneyStacks = true;
    bool ADHiden = false;
    int maxCapacityID = 0;
    bool outline = false;
    /// The player's materials, while the outline leaves it only its first.
    std::vector<Ref<Material>> playerMats;
    Ref<MeshRenderer> _outlinedMesh;

    // These last from stage to stage.
    inline static Resettable<std::string> currentPackName;
    inline static Resettable<int> packID;
    inline static Resettable<int> _languageID;
};

} // namespace game
