#pragma once

#include "framework/registry/DiNodeExternal.h"
#include "game/progression/levels/CardsSequence.h"
#include "game/progression/levels/StoredLevelProgress.h"
#include "game/progression/levels/UpgradesLevelInteraction.h"

#include <deque>
#include <optional>

namespace game {

class UIUpgradesCards;
class UIUpgradesLevelBar;

/// The player's level and experience on this stage, and the level-up with its choice of cards.
class UpgradesLevelService final : public Component, public IStageService {
public:
    static void Describe(Type<UpgradesLevelService>& type);

    static Ref<UpgradesLevelService> Get() { return DiNodeExternal::Get<UpgradesLevelService>(); }

    /// For a deed, or with `dividedValue` above 0 for one of so many parts of it. A level that it
    /// completes is reached once the bar has filled.
    void AddExp(InteractionType type, std::optional<Vector3> sourcePos, float dividedValue = 0);

    /// These two ignore the bonuses, and the second also the bar and the level.
    void AddExp(float xp, std::optional<Vector3> sourcePos);
    void AddExp(float value) { _exp += value; }

    /// From 0. The player sees one more.
    int level() const { return _level; }
    float exp() const { return _exp; }
    float GetCurrentMaxXP() const;

    /// It can stay true until the next gain, since each gain gives at most one level.
    bool NeedToLevelUp() const { return _exp >= GetCurrentMaxXP(); }

    /// Whether a level-up has the screen, or will take it with no further gain.
    bool IsLevelUpPending() const;

    void LevelUp();
    void SetLevel(int level) { _level = level; }

    /// A picked card leaves the bag. The first pick of a level-up settles its choice.
    void UnlockUpgradeCard(Ref<Upgrade> upgrade);

    void SetSequence(std::vector<CardsSequence::CardsPool> pools);

    /// An empty table changes nothing.
    void SetLevelsMaxXP(std::vector<UpgradesLevelsXP> levels);
    void SetInteractionsXP(std::vector<UpgradesLevelInteraction> interactions);
    void SetMultiplier(float multiplier) { _expMultiplier = multiplier; }

    void Save() const;
    void Load();

    /// A level-up has the screen.
    inline static Resettable<bool> levelupSequenceRunning;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTeardown() override;

    void AnimateGain(int icons, std::optional<Vector3> sourcePos);
    void CheckLevel();
    bool RaiseLevel();

    void QueueLevelUps(int owed, UpgradeList offer);
    void ShowPendingInTurn();
    Routine ShowPending();
    Routine PlayLevelUp();
    const UpgradeList& DealCards();
    bool IsChoosing() const;
    void SettleLevelUp();
    void ClearScreenForCards();
    void OnCardsClosed();
    void EndLevelUp();

    CardsSequence _seqeunce;
    std::vector<UpgradesLevelInteraction> _interactionTypes;
    std::vector<UpgradesLevelsXP> _levelsCollectionMaxXP;
    Ref<Upgrade> _expUpgrade;

    int _level = 0;
    float _exp = 0;
    float _expMultiplier = 1;

    /// A level-up whose cards have not been picked yet.
    struct PendingLevelUp {
        int level = 0;     ///< The new one, from 0.
        UpgradeList cards; ///< Dealt from this level's pool when its turn comes.
        bool isShown = false;
    };

    /// In level order, and shown in that order. Stored with the level, the first with its cards, so
    /// that however the game ends, the cards of a level-up are offered until one is picked: at the
    /// next start if need be.
    std::deque<PendingLevelUp> _pending;
    RoutineHandle _showingPending;

    Ref<UIUpgradesLevelBar> _upgradeLevelBar;
    Ref<UIUpgradesCards> _upgradesCards;
    bool _upgradesScreenOpened = false;
    bool _isLoaded = false;
};

} // namespace game
