#include "game/progression/levels/UpgradesLevelService.h"

#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/config/Settings.h"
#include "framework/screens/UIManager.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "framework/user/UserSession.h"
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

constexpr int iconsForADeed = 3;
constexpr int iconsForAPart = 1;
constexpr float fanfareDelay = 0.75f;
constexpr float cardlessLevelUpSeconds = 2;

/// The upgrades list is no obstacle: the cards borrow the screen from it, and give it back.
bool IsScreenFreeForLevelUp() {
    const Ref<UIUpgrades> list = UIManager::GetModule<UIUpgrades>();
    return !*CameraGuideHelper::isRunning &&
           !*OpenBuildingsSequenceController::anySequenceIsRunning &&
           !*UpgradesLevelService::levelupSequenceRunning && !UIManager::IsPopupShown(list.Get());
}

/// The game runs and the player stands in the stage.
bool IsStageUp() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::Get();
    return User::GetSession()->IsRunning() && player && player->GetNode()->IsActive();
}

/// A card of an offer that can no longer be taken.
bool IsClosed(const Ref<Upgrade>& upgrade) {
    return upgrade->IsMaxLevelReached() || !upgrade->IsAvailable();
}

} // namespace

SKERRY_REGISTER(UpgradesLevelService);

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
        _levelUpsOwed = 0;
        Save();
    } else {
        Load();
    }
    _isLoaded = true;
    if (_levelUpsOwed > 0 && !Settings::GetSettings()->disableLvlup) {
        Start(OfferOwedCards(_level - _levelUpsOwed + 1, _level));
    }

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
    return BarAt(_levelsCollectionMaxXP, _level);
}

bool UpgradesLevelService::IsLevelUpPending() const {
    return *levelupSequenceRunning || _levelUpsWaiting > 0 ||
           (NeedToLevelUp() && _upgradeLevelBar && _upgradeLevelBar->IsFilling());
}

void UpgradesLevelService::LevelUp() {
    if (RaiseLevel()) {
        Start(PlayLevelUp(_level));
    }
}

/// Whether the new level offers cards, which it then owes until they are settled.
bool UpgradesLevelService::RaiseLevel() {
    _exp -= GetCurrentMaxXP();
    SetLevel(_level + 1);
    const bool offersCards = !Settings::GetSettings()->disableLvlup;
    if (offersCards) {
        ++_levelUpsOwed;
    }
    Save();

    Log::Info("level up event :{}", _level);
    ZorvanKit::trackEvent("level_up", _level);
    return offersCards;
}

Routine UpgradesLevelService::PlayLevelUp(int newLevel) {
    ++_levelUpsWaiting;
    co_await Until(IsScreenFreeForLevelUp);
    --_levelUpsWaiting;
    levelupSequenceRunning = true;
    _upgradeLevelBar->PlayLevelUp();

    _seqeunce.RemoveCompleteFromBag();
    std::erase_if(_offer, IsClosed);
    const bool hasCards = !_offer.empty() || _seqeunce.HasCards(newLevel - 1);
    const double cardlessEnd = Time::PreciseRealNow() + cardlessLevelUpSeconds;
    if (hasCards) {
        ClearScreenForCards();
    } else {
        SettleLevelUp();
        Save();
    }

    co_await GameSeconds(fanfareDelay);
    _upgradeLevelBar->PlayLevelUpFX();
    _upgradeLevelBar->SetExp(_exp, GetCurrentMaxXP(), newLevel + 1,
                             UIUpgradesLevelBar::fillSeconds);

    if (hasCards) {
        _isChoosing = true;
        _upgradesCards->Show(DealCards(newLevel));
        // The offer is in the bag now, and stored with the level: it comes back until a pick.
        Save();
    } else {
        co_await RealSeconds(static_cast<float>(cardlessEnd - Time::PreciseRealNow()));
        EndLevelUp();
    }
}

/// The cards that were dealt for this level-up before the game last ended, if it did so with them
/// on the screen; otherwise a new offer.
const UpgradeList& UpgradesLevelService::DealCards(int newLevel) {
    if (_offer.empty()) {
        _offer = _seqeunce.GetCardUpgrades(newLevel - 1, cardsOnOffer);
    }
    return _offer;
}

/// As the level-ups would have come, once everything on the stage has started: one after the other,
/// so that however many are owed, only one waits for the screen at a time.
Routine UpgradesLevelService::OfferOwedCards(int firstLevel, int lastLevel) {
    ++_levelUpsWaiting;
    co_await NextFrame();
    co_await Until(IsStageUp);

    Log::Info("offering the cards of levels {} to {} again", firstLevel, lastLevel);
    for (int level = firstLevel; level <= lastLevel; ++level) {
        co_await PlayLevelUp(level);
    }
    --_levelUpsWaiting;
}

void UpgradesLevelService::UnlockUpgradeCard(Ref<Upgrade> upgrade) {
    _seqeunce.RemoveFromBag(upgrade);
    if (std::exchange(_isChoosing, false)) {
        SettleLevelUp();
    }
}

void UpgradesLevelService::SettleLevelUp() {
    _levelUpsOwed = std::max(_levelUpsOwed - 1, 0);
    _offer.clear();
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
    // Closed with no pick, as an empty offer is.
    if (std::exchange(_isChoosing, false)) {
        SettleLevelUp();
        Save();
    }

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
    WriteLevelProgress({.level = _level,
                        .exp = _exp,
                        .levelUpsOwed = _levelUpsOwed,
                        .bag = _seqeunce.GetBag().upgrades,
                        .offer = _offer});
}

/// A level-up that the game ended between the XP filling the bar and its coming is owed at once.
void UpgradesLevelService::Load() {
    StoredLevelProgress stored =
        ReadLevelProgress(_levelsCollectionMaxXP, *FindInParents<UpgradeCollection>());
    SetLevel(stored.level);
    _exp = stored.exp;
    if (!stored.bag.empty()) {
        _seqeunce.SetBag({std::move(stored.bag)});
    }
    _levelUpsOwed = stored.levelUpsOwed;
    _offer = std::move(stored.offer);
    if (stored.isLevelUpDue) {
        RaiseLevel();
    }
}

} // namespace game
