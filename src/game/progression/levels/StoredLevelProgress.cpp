#include "game/progression/levels/StoredLevelProgress.h"

#include "engine/platform/Preferences.h"

namespace game {
namespace {

constexpr std::string_view levelKey = "upgrades_total_level";
constexpr std::string_view expKey = "upgrades_total_exp";
constexpr std::string_view bagKey = "upgrades_bag";
constexpr std::string_view owedKey = "upgrades_owed_level_ups";
constexpr std::string_view offerKey = "upgrades_offer";

/// Far above what can be reached in play, and far enough from overflowing.
constexpr int highestPlayerLevel = 1'000'000;

void WarnPastBound(std::string_view key, std::string_view stored, std::string_view readAs) {
    Log::Warning("The preference \"{}\" holds {}, which play cannot make; reading it as {}", key,
                 stored, readAs);
}

int ReadLevel() {
    const int stored = Preferences::GetInt(levelKey);
    const int level = Clamp(stored, 0, highestPlayerLevel);
    if (level != stored) {
        WarnPastBound(levelKey, std::to_string(stored), std::to_string(level));
    }
    return level;
}

/// The XP of all the bars of the table, and of its last bar again for each level past its end up to
/// this one: a store holding more has missed level-ups that no gain could have skipped.
float MostExpAt(std::span<const UpgradesLevelsXP> bars, int level) {
    const auto tableLevels = static_cast<int>(bars.size());
    double most = 0;
    for (const UpgradesLevelsXP& bar : bars) {
        most += bar.maxXP;
    }
    most += std::max(level + 1 - tableLevels, 0) * static_cast<double>(bars.back().maxXP);
    return static_cast<float>(std::min<double>(most, std::numeric_limits<float>::max()));
}

float ReadExp(std::span<const UpgradesLevelsXP> bars, int level) {
    const float stored = Preferences::GetFloat(expKey);
    if (!std::isfinite(stored) || stored < 0 || stored > MostExpAt(bars, level)) {
        WarnPastBound(expKey, text::Shortest(stored), "0");
        return 0;
    }
    return stored;
}

/// Every level reached can still be owed: the cards of a level-up stay up for as long as the player
/// leaves them, and meanwhile the crews of the fire station and the hospital earn XP on their own,
/// each bar they fill owing one more level-up. No smaller number holds for every game.
int ReadOwed(int level) {
    const int stored = Preferences::GetInt(owedKey);
    const int owed = Clamp(stored, 0, level);
    if (owed != stored) {
        WarnPastBound(owedKey, std::to_string(stored), std::to_string(owed));
    }
    return owed;
}

/// Each card once, and no more of them than a level-up deals.
UpgradeList ReadOffer(const UpgradeCollection& upgrades) {
    const std::string stored = Preferences::GetString(offerKey);
    UpgradeList offer;
    for (const Ref<Upgrade>& card : UpgradesNamed(stored, upgrades)) {
        if (std::ranges::count(offer, card) == 0) {
            offer.push_back(card);
        }
    }
    if (std::ssize(offer) > cardsOnOffer) {
        offer.resize(cardsOnOffer);
        WarnPastBound(offerKey, fmt::format("'{}'", stored),
                      fmt::format("'{}'", UpgradeNames(offer)));
    }
    return offer;
}

} // namespace

void UpgradesLevelsXP::Describe(Type<UpgradesLevelsXP>& type) {
    type.Field("maxXP", &UpgradesLevelsXP::maxXP);
}

float BarAt(std::span<const UpgradesLevelsXP> bars, int level) {
    const int last = static_cast<int>(bars.size()) - 1;
    return bars[Clamp(level, 0, last)].maxXP;
}

StoredLevelProgress ReadLevelProgress(std::span<const UpgradesLevelsXP> bars,
                                      const UpgradeCollection& upgrades) {
    StoredLevelProgress progress;
    progress.level = ReadLevel();
    progress.exp = ReadExp(bars, progress.level);
    progress.bag = UpgradesNamed(Preferences::GetString(bagKey), upgrades);

    // An offer belongs to the first level-up owed; with none owed, it is left over from a fault.
    progress.levelUpsOwed = ReadOwed(progress.level);
    if (progress.levelUpsOwed > 0) {
        progress.offer = ReadOffer(upgrades);
    }
    progress.isLevelUpDue =
        progress.levelUpsOwed == 0 && progress.exp >= BarAt(bars, progress.level);
    return progress;
}

void WriteLevelProgress(const StoredLevelProgress& progress) {
    Preferences::SetInt(levelKey, progress.level);
    Preferences::SetFloat(expKey, progress.exp);
    Preferences::SetString(bagKey, UpgradeNames(progress.bag));
    Preferences::SetInt(owedKey, progress.levelUpsOwed);
    Preferences::SetString(offerKey, UpgradeNames(progress.offer));
    Preferences::FlushInBackground();
}

} // namespace game
