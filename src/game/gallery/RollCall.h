#pragma once

#include "framework/registry/DiNode.h"
#include "game/Prelude.h"

namespace game {

/// Shows a registry of one node at work: each call finds an object there by its key, and makes it
/// hop.
class RollCall final : public Component {
public:
    static void Describe(Type<RollCall>& type);

    void Call(const std::string& key);

private:
    Ref<DiNode> _registry;
};

} // namespace game
