#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Service.h"

#include <vector>

namespace engine {

class ParticleSystem;

/// Moves the particle systems that have something to do, once their nodes have their final poses
/// for the frame. The others cost nothing.
class ParticleSimulation final : public System {
public:
    void Add(ParticleSystem& system);

    void PrepareDraw() override;

private:
    std::vector<Ref<ParticleSystem>> _awake;
};

} // namespace engine
