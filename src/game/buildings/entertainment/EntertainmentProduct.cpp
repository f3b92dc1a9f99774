/*
 * Binds an offer's name and its required icon; the building is set at run time and not authored.
 */
#include "game/buildings/entertainment/EntertainmentProduct.h"

#include "engine/graphics/Sprite.h"

namespace game {

SKERRY_REGISTER(EntertainmentProduct);

void EntertainmentProduct::Describe(Type<EntertainmentProduct>& type) {
    type.Field("_productName", &EntertainmentProduct::_productName);
    type.Field("_icon", &EntertainmentProduct::_icon).Required();
}

} // namespace game
