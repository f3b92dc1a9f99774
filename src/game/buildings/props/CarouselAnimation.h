#pragma once

#include "game/Prelude.h"

#include <vector>

namespace game {

/// A wheel that turns about its z axis for ever. Its seats ride along, and stay upright.
class CarouselAnimation final : public Component {
public:
    static void Describe(Type<CarouselAnimation>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Node> _carouselPivot;
    std::vector<Ref<Node>> _places;
    std::vector<Vector3> _placesLocalPositions;
};

} // namespace game
