/*
 * Scrolls a material's texture offset with one endless tween, which is kept so that it can be
 * killed. Playing it again while it runs changes nothing, so callers may do so for each product.
 */
#include "game/buildings/props/ConveyorAnim.h"

namespace game {

SKERRY_REGISTER(ConveyorAnim);

void ConveyorAnim::Describe(Type<ConveyorAnim>& type) {
    type.Field("_conveyorSpeed", &ConveyorAnim::_conveyorSpeed);
    type.Field("_conveyor", &ConveyorAnim::_conveyor).Required();
    type.Field("_conveyorMatID", &ConveyorAnim::_conveyorMatID);
}

void ConveyorAnim::PlayConveyorAnimation() {
    if (_playTween.IsActive()) {
        return;
    }

    const Ref<Material> belt = _conveyor->OwnMaterial(_conveyorMatID);
    const auto get = [belt] { return belt->GetTextureOffset(); };
    const auto set = [belt](Vector2 offset) {
        belt->SetTextureOffset(Material::mainTexture, offset);
    };
    // Each loop adds 1 to the offset's x, a whole repeat. As the tween is speed-based,
    // _conveyorSpeed is a rate and not a duration: 2 gives a loop of half a second.
    _playTween = tween::Property<Vector2>(belt, get, set, {1, 0}, _conveyorSpeed)
                     .SetRelative()
                     .SetSpeedBased()
                     .SetEase(tween::Ease::Linear)
                     .SetLoops(tween::endless, tween::LoopType::Incremental);
}

} // namespace game
