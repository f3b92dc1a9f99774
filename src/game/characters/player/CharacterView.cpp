#include "game/characters/player/CharacterView.h"

namespace game {

SKERRY_REGISTER(CharacterView);

void CharacterView::Describe(Type<CharacterView>& type) {
    type.Field("animator", &CharacterView::animator).Required();
    type.Field("moveSoundHandler", &CharacterView::moveSoundHandler).Required();
}

} // namespace game
