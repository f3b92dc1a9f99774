#include "game/progression/levels/UpgradesLevelService.h"

#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/config/Settings.h"
#include "framework/screens/UIManager.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/guidance/CameraGuideHelper.h"
#include "game/progression/upgrades/UpgradeCollection.h"
#include "game/screens/GamePopupsWindows.h"
#include "game/screens/UIGame.h"
#include "game/screens/upgrades/UIUpgrades.h"
#include "game/screens/upgrades/UIUpgradesCards.h"
#include "game/screens/upgrades/UIUpgradesLevelBar.h"
#include "game/stage/OpenBuildingsSequenceController.h"
#include "game/stage/World.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

constexpr std::string_view storedLevelKey = "upgrades_total_level";
constexpr std::string_view storedExpKey = "upgrades_total_exp";
constexpr std::string_view storedBagKey = "upgrades_bag";

/// Far above what can be reached in play, and far enough from overflowing.
constexpr int highestPlayerLevel = 1'000'000;

constexpr int iconsForADeed = 3;
constexpr int iconsForAPart = 1;
constexpr int cardsOnOffer = 3;
constexpr float fanfareDelay = 0.75f;
constexpr float cardlessLevelUpSeconds = 2;

/// The upgrades list is no obstacle: the cards borrow the screen from it, and give it back.
bool IsScreenFreeForLevelUp() {
    const Ref<UIUpgrades> list = UIManager::GetModule<UIUpgrades>();
    return !*CameraGuideHelper::isRunning &&
           !*OpenBuildingsSequenceController::anySequenceIsRunning &&
           !*UpgradesLevelService::levelupSequenceRunning && !UIManager::IsPopupShown(list.Get());
}

} // namespace

SKERRY_REGISTER(UpgradesLevelService);

void UpgradesLevelsXP::Describe(Type<UpgradesLevelsXP>& type) {
    type.Field("maxXP", &UpgradesLevelsXP::maxXP);
}

void UpgradesLevelService::Describe(Type<UpgradesLevelService>& type) {
    type.Field("_seqeunce", &UpgradesLevelService::_seqeunce);
    type.Field("_interactionTypes", &UpgradesLevelService::_interactionTypes);
    type.Field("_levelsCollectionMaxXP", &UpgradesLevelService::_levelsCollectionMaxXP).Required();
    type.Field("_expUpgrade", &UpgradesLevelService::_expUpgrade).Required();
    type.Operation("LevelUp", &UpgradesLevelService::LevelUp);
}

void UpgradesLevelService::OnFirstFrame() {
    _upgradeLevelBar = UIManager::GetModule<UIUpgradesLevelBar>();
    _upgradesCards = UIManager::GetModule<UIUpgradesCards>();
    UIManager::GetModule<UIUpgrades>()->InitializeUpgrades(User::GetData());

    if (World::actualWorld->saveResolver->IsNewSave()) {
        _exp = 0;
        SetLevel(0);
        Save();
    } else {
        Load();
    }
    _isLoaded = true;

    User::GetData()->onDataSaved.Add(this, &UpgradesLevelService::Save);
    _upgradesCards->onScreenClose.Add(this, &UpgradesLevelService::OnCardsClosed);
    _upgradeLevelBar->SetExp(_exp, GetCurrentMaxXP(), _level + 1, UIUpgradesLevelBar::fillSeconds);
}

void UpgradesLevelService::OnFrame() {
    if (Settings::GetSettings()->isDebug && Input::WasKeyPressed(Key::F2)) {
        LevelUp();
    }
}

void UpgradesLevelService::OnTeardown() {
    levelupSequenceRunning = false;
    if (_isLoaded) {
        Save();
    }
}

void UpgradesLevelService::AddExp(InteractionType type, std::optional<Vector3> sourcePos,
                                  float dividedValue) {
    const auto row = std::ranges::find(_interactionTypes, type, &UpgradesLevelInteraction::type);
    if (row == _interactionTypes.end()) {
        return;
    }

    const float bonus = _expUpgrade->GetCurrentUpgradeValue();
    const float gained = _expMultiplier * (row->GetExp(dividedValue) * (1 + bonus));
    _exp += gained;

    if (sourcePos) {
        _upgradeLevelBar->AddXPValue(gained, *sourcePos);
    }
    AnimateGain(dividedValue == 0 ? iconsForADeed : iconsForAPart, sourcePos);
}

void UpgradesLevelService::AddExp(float xp, std::optional<Vector3> sourcePos) {
    _exp += xp;
    AnimateGain(iconsForADeed, sourcePos);
}

void UpgradesLevelService::AnimateGain(int icons, std::optional<Vector3> sourcePos) {
    _upgradeLevelBar->UpdateProgressBar(icons, _exp, GetCurrentMaxXP(), _level + 1, sourcePos,
                                        {this, &UpgradesLevelService::CheckLevel});
}

void UpgradesLevelService::CheckLevel() {
    if (NeedToLevelUp()) {
        LevelUp();
    }
}

float UpgradesLevelService::GetCurrentMaxXP() const {
    const int last = static_cast<int>(_levelsCollectionMaxXP.size()) - 1;
    return _levelsCollectionMaxXP[Clamp(_level, 0, last)].maxXP;
}

bool UpgradesLevelService::IsLevelUpPending() const {
    return *levelupSequenceRunning || _levelUpsWaiting > 0 ||
           (NeedToLevelUp() && _upgradeLevelBar && _upgradeLevelBar->IsFilling());
}

void UpgradesLevelService::LevelUp() {
    _exp -= GetCurrentMaxXP();
    SetLevel(_level + 1);
    Save();

    Log::Info("level up event :{}", _level);
    ZorvanKit::trackEvent("level_up", _level);

    if (!Settings::GetSettings()->disableLvlup) {
        Start(PlayLevelUp(_level));
    }
}

Routine UpgradesLevelService::PlayLevelUp(int newLevel) {
    ++_levelUpsWaiting;
    co_await Until(IsScreenFreeForLevelUp);
    --_levelUpsWaiting;
    levelupSequenceRunning = true;
    _upgradeLevelBar->PlayLevelUp();

    _seqeunce.RemoveCompleteFromBag();
    const bool hasCards = _seqeunce.HasCards(newLevel - 1);
    const double cardlessEnd = Time::PreciseRealNow() + cardlessLevelUpSeconds;
    if (hasCards) {
        ClearScreenForCards();
    }

    co_await GameSeconds(fanfareDelay);
    _upgradeLevelBar->PlayLevelUpFX();
    _upgradeLevelBar->SetExp(_exp, GetCurrentMaxXP(), newLevel + 1,
                             UIUpgradesLevelBar::fillSeconds);

    if (hasCards) {
        _upgradesCards->Show(_seqeunce.GetCardUpgrades(newLevel - 1, cardsOnOffer));
        // The offer is in the bag now: stored with the level, it is not lost to a kill.
        Save();
    } else {
        co_await RealSeconds(static_cast<float>(cardlessEnd - Time::PreciseRealNow()));
        EndLevelUp();
    }
}

void UpgradesLevelService::ClearScreenForCards() {
    UIManager::GetModule<GamePopupsWindows>()->Hide();
    UIManager::GetModule<UIGame>()->Hide();

    const Ref<UIUpgrades> upgrades = UIManager::GetModule<UIUpgrades>();
    _upgradesScreenOpened = upgrades->IsOpen();
    upgrades->Hide();

    // Last, since closing that screen unlocks them.
    PlayerBehaviour::Get()->host->resourceHolder()->SetResourcesLocked(true);
}

void UpgradesLevelService::OnCardsClosed() {
    UIManager::GetModule<GamePopupsWindows>()->Show();
    UIManager::GetModule<UIGame>()->Show();
    PlayerBehaviour::Get()->host->resourceHolder()->SetResourcesLocked(false);
    EndLevelUp();

    if (std::exchange(_upgradesScreenOpened, false)) {
        UIManager::GetModule<UIUpgrades>()->Show();
    }
    AdvertisingAdapter::ShowInterstitialAd();
}

void UpgradesLevelService::EndLevelUp() {
    _upgradeLevelBar->PlayLevelUpOut();
    levelupSequenceRunning = false;
}

void UpgradesLevelService::SetSequence(std::vector<CardsSequence::CardsPool> pools) {
    _seqeunce.SetSequencePool(std::move(pools));
}

void UpgradesLevelService::SetLevelsMaxXP(std::vector<UpgradesLevelsXP> levels) {
    if (!levels.empty()) {
        _levelsCollectionMaxXP = std::move(levels);
    }
}

void UpgradesLevelService::SetInteractionsXP(std::vector<UpgradesLevelInteraction> interactions) {
    _interactionTypes = std::move(interactions);
}

void UpgradesLevelService::Save() const {
    Preferences::SetInt(storedLevelKey, _level);
    Preferences::SetFloat(storedExpKey, _exp);
    Preferences::SetString(storedBagKey, _seqeunce.GetBag().GetUpgrades());
    Preferences::FlushInBackground();
}

void UpgradesLevelService::Load() {
    SetLevel(Clamp(Preferences::GetInt(storedLevelKey), 0, highestPlayerLevel));
    _exp = Preferences::GetFloat(storedExpKey);

    if (const std::string names = Preferences::GetString(storedBagKey); !names.empty()) {
        CardsSequence::Bag bag;
        bag.LoadUpgrades(names, *FindInParents<UpgradeCollection>());
        _seqeunce.SetBag(std::move(bag));
    }
}

} // namespace game
