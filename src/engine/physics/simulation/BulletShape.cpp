/*
 * Makes the Bullet shape of a convex, and apart from it the pose that puts that shape in the
 * world.
 */
#include "engine/physics/simulation/BulletShape.h"

namespace engine {

std::unique_ptr<btCollisionShape> MakeBulletShape(const Convex& shape) {
    if (shape.GetCore() == Convex::Core::Box) {
        return std::make_unique<btBoxShape>(ToBullet(shape.HalfExtents()));
    }

    const float length = glm::distance(shape.Points()[0], shape.Points()[1]);
    if (length == 0) {
        return std::make_unique<btSphereShape>(shape.Radius());
    }
    return std::make_unique<btCapsuleShape>(shape.Radius(), length);
}

btTransform BulletPoseOf(const Convex& shape) {
    // Bullet's capsule lies along y, so it is turned from up to the line between the two points.
    const Vector3 along = shape.Points()[1] - shape.Points()[0];
    return ToBullet(shape.Center(),
                    along == Vector3() ? shape.Rotation() : FromToRotation(axis::up, along));
}

} // namespace engine
