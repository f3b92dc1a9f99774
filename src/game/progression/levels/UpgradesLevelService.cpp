#include "game/progression/levels/UpgradesLevelService.h"

#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/config/Settings.h"
#include "framework/screens/UIManager.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/progression/upgrades/UpgradeCollection.h"
#include "game/screens/GamePopupsWindows.h"
#include "game/screens/ScreenTurns.h"
#include "game/screens/UIGame.h"
#include "game/screens/upgrades/UIUpgrades.h"
#include "game/screens/upgrades/UIUpgradesCards.h"
#include "game/screens/upgrades/UIUpgradesLevelBar.h"
#include "game/stage/World.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

constexpr int iconsForADeed = 3;
constexpr int iconsForAPart = 1;
constexpr float fanfareDelay = 0.75f;
constexpr float cardlessLevelUpSeconds = 2;

/// The upgrades list is no obstacle: the cards borrow the screen from it, and give it back.
bool IsLevelUpsTurn() {
    return ScreenTurns::MayShow(Turn::LevelUp, UIManager::GetModule<UIUpgrades>().Get());
}

bool IsLevelUpOver() {
    return !*UpgradesLevelService::levelupSequenceRunning;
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
    _upgradesCards->GetNode()->CreateAhead();
    UIManager::GetModule<UIUpgrades>()->InitializeUpgrades(User::GetData());

    if (World::actualWorld->saveResolver->IsNewSave()) {
        _exp = 0;
        SetLevel(0);
        _pending.clear();
        Save();
    } else {
        Load();
    }
    _isLoaded = true;
    if (!Settings::GetSettings()->disableLvlup) {
        ShowPendingInTurn();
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
    return *levelupSequenceRunning || _showingPending.IsRunning() ||
           (NeedToLevelUp() && _upgradeLevelBar && _upgradeLevelBar->IsFilling());
}

void UpgradesLevelService::LevelUp() {
    if (RaiseLevel()) {
        ShowPendingInTurn();
    }
}

/// Whether the new level offers cards, which it then owes until they are settled.
bool UpgradesLevelService::RaiseLevel() {
    _exp -= GetCurrentMaxXP();
    SetLevel(_level + 1);
    const bool offersCards = !Settings::GetSettings()->disableLvlup;
    if (offersCards) {
        _pending.push_back({.level = _level});
    }
    Save();

    Log::Info("level up event :{}", _level);
    ZorvanKit::trackEvent("level_up", _level);
    return offersCards;
}

/// The level-ups owed when the game last ended, the first with the cards that it had dealt.
void UpgradesLevelService::QueueLevelUps(int owed, UpgradeList offer) {
    _pending.clear();
    for (int level = _level - owed + 1; level <= _level; ++level) {
        _pending.push_back({.level = level});
    }
    if (!_pending.empty()) {
        _pending.front().cards = std::move(offer);
    }
}

void UpgradesLevelService::ShowPendingInTurn() {
    if (!_pending.empty() && !_showingPending.IsRunning()) {
        _showingPending = Start(ShowPending());
    }
}

/// One after the other, in level order: however many there are, only one waits for the screen at
/// a time. Those owed at the start come as they would have come, once everything on the stage has
/// started.
Routine UpgradesLevelService::ShowPending() {
    co_await NextFrame();
    while (!_pending.empty()) {
        co_await Until(IsLevelUpsTurn);
        co_await PlayLevelUp();
    }
}

/// The first pending level-up, until its cards close, or with none to offer until its bar is done.
Routine UpgradesLevelService::PlayLevelUp() {
    const int newLevel = _pending.front().level;
    levelupSequenceRunning = true;
    _upgradeLevelBar->PlayLevelUp();

    _seqeunce.RemoveCompleteFromBag();
    std::erase_if(_pending.front().cards, IsClosed);
    const bool hasCards = !_pending.front().cards.empty() || _seqeunce.HasCards(newLevel - 1);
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
        _upgradesCards->Show(DealCards());
        _pending.front().isShown = true;
        // The offer is in the bag now, and stored with the level: it comes back until a pick.
        Save();
        co_await Until(IsLevelUpOver);
    } else {
        co_await RealSeconds(static_cast<float>(cardlessEnd - Time::PreciseRealNow()));
        EndLevelUp();
    }
}

/// The cards that were dealt for the first level-up before the game last ended, if it did so with
/// them on the screen; otherwise a new offer from its level's pool.
const UpgradeList& UpgradesLevelService::DealCards() {
    PendingLevelUp& first = _pending.front();
    if (first.cards.empty()) {
        first.cards = _seqeunce.GetCardUpgrades(first.level - 1, cardsOnOffer);
    }
    return first.cards;
}

/// The screen shows the cards of the first pending level-up.
bool UpgradesLevelService::IsChoosing() const {
    return !_pending.empty() && _pending.front().isShown;
}

void UpgradesLevelService::UnlockUpgradeCard(Ref<Upgrade> upgrade) {
    _seqeunce.RemoveFromBag(upgrade);
    if (IsChoosing()) {
        SettleLevelUp();
    }
}

void UpgradesLevelService::SettleLevelUp() {
    if (!_pending.empty()) {
        _pending.pop_front();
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
    // Closed with no pick, as an empty offer is.
    if (IsChoosing()) {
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
                        .levelUpsOwed = static_cast<int>(_pending.size()),
                        .bag = _seqeunce.GetBag().upgrades,
                        .offer = _pending.empty() ? UpgradeList{} : _pending.front().cards});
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
    QueueLevelUps(stored.levelUpsOwed, std::move(stored.offer));
    if (stored.isLevelUpDue) {
        RaiseLevel();
    }
}

} // namespace game
