/*
 * Shows a new save one arrow at a time and moves on by checking each frame for the awaited
 * condition. All arrows are switched off first, and then a single routine walks both lists by the
 * same index.
 */
#include "game/tutorials/TutorSequence.h"

#include "game/characters/player/PlayerBehaviour.h"
#include "game/stage/World.h"

namespace game {

SKERRY_REGISTER(TutorSequence);

void TutorSequence::Describe(Type<TutorSequence>& type) {
    type.Field("helpArrows", &TutorSequence::helpArrows).Required();
    type.Field("buildingsSequence", &TutorSequence::buildingsSequence).Required();
}

void TutorSequence::OnFirstFrame() {
    for (const Ref<Node>& arrow : helpArrows) {
        arrow->SetActive(false);
    }
    if (World::actualWorld->saveResolver->IsNewSave()) {
        Start(Lead());
    }
}

Routine TutorSequence::Lead() const {
    const auto carried = PlayerBehaviour::Get()->host->resourceHolder();
    helpArrows.front()->SetActive(true);
    while (carried->GetResourceCount() == 0 && !buildingsSequence.front()->IsBuilt()) {
        co_await NextFrame();
    }

    // While building 0 is awaited, arrow 1 is lit, because arrow 0 belongs to the pile. Buildings
    // that already stand are passed without waiting a frame.
    for (std::size_t step = 0; step < helpArrows.size(); ++step) {
        helpArrows[step]->SetActive(false);
        if (step + 1 < helpArrows.size()) {
            helpArrows[step + 1]->SetActive(true);
        }
        while (step < buildingsSequence.size() && !buildingsSequence[step]->IsBuilt()) {
            co_await NextFrame();
        }
    }
}

} // namespace game
