#pragma once

#include "game/buffs/BuffBase.h"

namespace game {

/// Writes the remote tuning into the buffs' assets. It stops at the first entry that is wrong, and
/// keeps what it applied before.
class BuffsRemoteLoader final : public Component {
public:
    static void Describe(Type<BuffsRemoteLoader>& type);

    bool loadFromRemote = false;

private:
    void OnCreate() override;

    void Apply(const Value& sheet) const;
    void Tune(const std::string& name, const Value& entry) const;

    std::vector<Ref<BuffBase>> _buffs;
};

} // namespace game
