#pragma once

#include "game/buffs/BuffBase.h"

namespace game {

/// A ride: faster, and with room for more.
class PlayerBikeBuff final : public BuffBase {
public:
    static void Describe(Type<PlayerBikeBuff>& type);

    void Enter() override;
    void Exit() override;
    std::vector<BuffValueData> GetValuesData() const override;
    int CapacityAdded(int capacity) const override;
    void SetRemoteValues(float value1, float value2, float value3) override;

private:
    float _multiplier = 1;
    float _capacityMultiplier = 1;
    int _addedCapacity = 0;
};

/// Room for a hundred more items.
class PlayerCapacityMaxBuff final : public BuffBase {
public:
    static void Describe(Type<PlayerCapacityMaxBuff>& type) { type.Base<BuffBase>(); }

    void Enter() override;
    void Exit() override;
    std::vector<BuffValueData> GetValuesData() const override { return {}; }
    int CapacityAdded(int capacity) const override;
};

/// More experience for everything. The first of several to end takes it all back.
class PlayerExpBuff final : public BuffBase {
public:
    static void Describe(Type<PlayerExpBuff>& type);

    void Enter() override;
    void Exit() override;
    std::vector<BuffValueData> GetValuesData() const override { return {{"EXP", _multiplier}}; }
    void SetRemoteValues(float value1, float, float) override { _multiplier = value1; }

private:
    float _multiplier = 1;
};

/// Half as fast again.
class PlayerSpeedBuff final : public BuffBase {
public:
    static void Describe(Type<PlayerSpeedBuff>& type) { type.Base<BuffBase>(); }

    void Enter() override;
    void Exit() override;
    std::vector<BuffValueData> GetValuesData() const override { return {{"SPEED", _multiplier}}; }

private:
    static constexpr float _multiplier = 1.5f;
};

} // namespace game
