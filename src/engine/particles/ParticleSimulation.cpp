/*
 * Steps the awake systems each frame and drops those that report nothing left to do.
 */
#include "engine/particles/ParticleSimulation.h"

#include "engine/particles/ParticleSystem.h"

namespace engine {

void ParticleSimulation::Add(ParticleSystem& system) {
    _awake.emplace_back(&system);
}

void ParticleSimulation::PrepareDraw() {
    for (Ref<ParticleSystem>& system : _awake) {
        if (system && !system->Simulate()) {
            // Lets a later Wake list the system again.
            system->_isAwake = false;
            system = nullptr;
        }
    }
    // Removal waits until the loop over the list has ended.
    RemoveEmpty(_awake);
}

} // namespace engine
