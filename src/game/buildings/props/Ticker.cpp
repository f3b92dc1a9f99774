/*
 * Drives one material's main texture offset with an endless tween that starts from zero at each
 * enable and is killed on disable.
 */
#include "game/buildings/props/Ticker.h"

namespace game {

SKERRY_REGISTER(Ticker);

void Ticker::Describe(Type<Ticker>& type) {
    type.Field("mesh", &Ticker::mesh).Required();
    type.Field("numMat", &Ticker::numMat);
    type.Field("speed", &Ticker::speed);
}

void Ticker::OnEnable() {
    const auto scroll = [this](float offset) {
        mesh->OwnMaterial(numMat)->SetTextureOffset(Material::mainTexture, {offset, 0});
    };
    // With speed at -4, the offset runs from 0 to -1 in four seconds, then on to -2, so a larger
    // magnitude scrolls more slowly.
    moveTween = tween::Number(0, Sign(speed), std::abs(speed), {this, scroll})
                    .SetEase(tween::Ease::Linear)
                    .SetLoops(tween::endless, tween::LoopType::Incremental);
}

} // namespace game
