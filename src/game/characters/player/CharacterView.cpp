/*
 * Registers the skin component and describes its three references by name, each of them required.
 */
#include "game/characters/player/CharacterView.h"

#include "game/characters/services/WaterEventAnimation.h"

namespace game {

SKERRY_REGISTER(CharacterView);

void CharacterView::Describe(Type<CharacterView>& type) {
    type.Field("animator", &CharacterView::animator).Required();
    type.Field("eventRelay", &CharacterView::eventRelay).Required();
    type.Field("moveSoundHandler", &CharacterView::moveSoundHandler).Required();
}

} // namespace game
