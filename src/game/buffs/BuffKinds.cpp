/*
 * Applies what each kind of buff does to the player, and takes it back at the end. Speed and
 * capacity are changed relative to their present values, so buffs that overlap can end in any
 * order, while the experience multiplier is set outright. Each Enter therefore needs one matching
 * Exit. The speed and capacity kinds reach the player's body through the collection that Awake2
 * stored.
 */
#include "game/buffs/BuffKinds.h"

#include "framework/registry/DiNodeExternal.h"
#include "game/buffs/BuffCollection.h"
#include "game/characters/player/PlayerBuilder.h"
#include "game/progression/levels/UpgradesLevelService.h"

namespace game {
namespace {

constexpr int maxCapacityBonus = 100;

/// Bounds what a remote multiplier can add to the capacity, or take from it.
constexpr float largestBikeBonus = 10000;

PlayerBuilder& BodyOf(const Ref<BuffCollection>& collection) {
    return *collection->FindInParents<PlayerBuilder>();
}

// Multiplying keeps overlapping buffs independent: 1.5 and then 2 give 3, and dividing by either
// leaves the other.
void ScaleSpeed(const PlayerBuilder& body, float factor) {
    body.movementModule->SetSpeedFactor(body.movementModule->SpeedFactor() * factor);
}

void AddCapacity(const PlayerBuilder& body, int items) {
    body.resourceHolder()->maxResourcesCapacityVariable.buffValue1 += items;
}

void SetExperienceMultiplier(float multiplier) {
    // As a stage is torn down, the registry may be emptied before the player's buffs end.
    if (const auto levels = DiNodeExternal::Get<UpgradesLevelService>()) {
        levels->SetMultiplier(multiplier);
    }
}

} // namespace

SKERRY_REGISTER(PlayerBikeBuff);
SKERRY_REGISTER(PlayerCapacityMaxBuff);
SKERRY_REGISTER(PlayerExpBuff);
SKERRY_REGISTER(PlayerSpeedBuff);

void PlayerBikeBuff::Describe(Type<PlayerBikeBuff>& type) {
    type.Base<BuffBase>();
    type.Field("_multiplier", &PlayerBikeBuff::_multiplier);
    type.Field("_capacityMultiplier", &PlayerBikeBuff::_capacityMultiplier);
}

void PlayerBikeBuff::Enter() {
    const PlayerBuilder& body = BodyOf(_buffCollection);
    ScaleSpeed(body, _multiplier);

    // The amount is kept because Exit must take back just this number, even if the capacity has
    // changed by then.
    _addedCapacity = CapacityAdded(body.resourceHolder()->maxResourcesCapacity());
    AddCapacity(body, _addedCapacity);
}

int PlayerBikeBuff::CapacityAdded(int capacity) const {
    // A multiplier of 1.5 on a capacity of 20 adds 10, and 0.5 takes 10 away.
    const float bonus = (_capacityMultiplier - 1) * static_cast<float>(capacity);
    // Clamped while still a float, so that a huge product cannot overflow the int.
    return RoundToInt(Clamp(bonus, -largestBikeBonus, largestBikeBonus));
}

void PlayerBikeBuff::Exit() {
    ScaleSpeed(BodyOf(_buffCollection), 1 / _multiplier);
    AddCapacity(BodyOf(_buffCollection), -_addedCapacity);
}

std::vector<BuffBase::BuffValueData> PlayerBikeBuff::GetValuesData() const {
    return {{"SPEED", _multiplier}, {"CAPACITY", _capacityMultiplier}};
}

// isnormal turns down zero, infinities, NaN and numbers so small that their reciprocal could
// overflow. Those and negative values become 1, which leaves the speed alone.
void PlayerBikeBuff::SetRemoteValues(float value1, float value2, float) {
    // The speed is divided by it again when the ride ends.
    _multiplier = std::isnormal(value1) && value1 > 0 ? value1 : 1;
    _capacityMultiplier = value2;
}

int PlayerCapacityMaxBuff::CapacityAdded(int) const {
    return maxCapacityBonus;
}

void PlayerCapacityMaxBuff::Enter() {
    AddCapacity(BodyOf(_buffCollection), maxCapacityBonus);
    // Called once the bonus has changed, here and in Exit, so that it works with the new value.
    BodyOf(_buffCollection).resourceHolder()->ApplyMaxResourcesCapacity();
}

void PlayerCapacityMaxBuff::Exit() {
    AddCapacity(BodyOf(_buffCollection), -maxCapacityBonus);
    BodyOf(_buffCollection).resourceHolder()->ApplyMaxResourcesCapacity();
}

void PlayerExpBuff::Describe(Type<PlayerExpBuff>& type) {
    type.Base<BuffBase>();
    type.Field("_multiplier", &PlayerExpBuff::_multiplier);
}

void PlayerExpBuff::Enter() {
    SetExperienceMultiplier(_multiplier);
    Log::Info("Exp Buff");
}

void PlayerExpBuff::Exit() {
    SetExperienceMultiplier(1);
}

void PlayerSpeedBuff::Enter() {
    ScaleSpeed(BodyOf(_buffCollection), _multiplier);
}

void PlayerSpeedBuff::Exit() {
    ScaleSpeed(BodyOf(_buffCollection), 1 / _multiplier);
}

} // namespace game
