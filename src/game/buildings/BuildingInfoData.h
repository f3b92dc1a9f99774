#pragma once

#include "engine/graphics/Sprite.h"
#include "game/Prelude.h"

#include <string>

namespace game {

/// What the information popup says about a building. The asset's name is the title.
class BuildingInfoData final : public Asset {
public:
    static void Describe(Type<BuildingInfoData>& type);

    std::string description;
    Ref<Sprite> mainImage;
    Ref<Sprite> minImage;
};

} // namespace game
