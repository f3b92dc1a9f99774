#pragma once

#include "game/Prelude.h"

#include <vector>

namespace game {

/// Switches off the roads that a stage begins without.
class RoadManager final : public Component {
public:
    static void Describe(Type<RoadManager>& type);

private:
    void OnCreate() override;

    std::vector<Ref<Node>> roads;
};

} // namespace game
