#pragma once

#include "engine/physics/Convex.h"
#include "engine/physics/simulation/BulletMath.h"

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace engine {

/// The library's form of a box, sphere or capsule, about its own centre.
std::unique_ptr<btCollisionShape> MakeBulletShape(const Convex& shape);

/// Where that form has to be put.
btTransform BulletPoseOf(const Convex& shape);

} // namespace engine
