/*
 * Turns a pivot with an endless tween and moves the seats after it each frame. OnFirstFrame stores
 * each seat's position in the pivot's space before the turn begins, and OnFrame converts it back
 * to a world position.
 */
#include "game/buildings/props/CarouselAnimation.h"

namespace game {
namespace {

constexpr float secondsForOneTurn = 20;

} // namespace

SKERRY_REGISTER(CarouselAnimation);

void CarouselAnimation::Describe(Type<CarouselAnimation>& type) {
    type.Field("_carouselPivot", &CarouselAnimation::_carouselPivot).Required();
    type.Field("_places", &CarouselAnimation::_places);
}

void CarouselAnimation::OnFirstFrame() {
    for (const Ref<Node>& seat : _places) {
        _placesLocalPositions.push_back(_carouselPivot->InverseTransformPoint(seat->Position()));
    }

    // One turn in 20 seconds is 18 degrees a second.
    tween::LocalRotate(_carouselPivot, Vector3(0, 0, 360), secondsForOneTurn,
                       tween::RotateMode::Beyond360)
        .SetEase(tween::Ease::Linear)
        .SetLoops(tween::endless, tween::LoopType::Incremental);
}

void CarouselAnimation::OnFrame() {
    for (std::size_t seat = 0; seat < _places.size(); ++seat) {
        // Only the position is written, so a seat's own rotation is left alone. Both lists share
        // one index.
        _places[seat]->SetPosition(_carouselPivot->TransformPoint(_placesLocalPositions[seat]));
    }
}

} // namespace game
