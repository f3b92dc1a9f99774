#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/particles/ParticleRecipe.h"

namespace engine {

/// The solid of this shape, made at first use and shared for the app's life.
Ref<Mesh> ParticleMesh(ParticleShape shape);

} // namespace engine
