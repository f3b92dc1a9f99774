/*
 * Puts one collider into Bullet's world as a collision object without mass, either over the
 * solid's triangle tree or over a convex shape made here. Follow() keeps that object at the
 * solid's pose, or returns false and leaves it untouched. Waking goes by the broadphase bounds, so
 * it can happen only while the object is in the world.
 */
#include "engine/physics/simulation/StandIn.h"

#include "engine/physics/simulation/TriangleTree.h"

namespace engine {
namespace {

class Waker final : public btBroadphaseAabbCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

bool HaveOneSize(const Convex& a, const Convex& b) {
    constexpr float tolerance = 1e-3f;
    const auto length = [](const Convex& shape) {
        // This length does not depend on where the shape is or how it is turned.
        return glm::distance(shape.Points()[0], shape.Points()[1]);
    };
    return std::abs(a.Radius() - b.Radius()) < tolerance &&
           std::abs(length(a) - length(b)) < tolerance &&
           glm::distance(a.HalfExtents(), b.HalfExtents()) < tolerance;
}

} // namespace

StandIn::StandIn(btDynamicsWorld& dynamics, const Solid& solid, LayerMask layersMet)
    : _dynamics(dynamics), _layer(solid.layer), _shape(solid.shape), _mesh(solid.mesh) {
    if (_mesh) {
        _object.setCollisionShape(&_mesh->Shape());
    } else {
        _convex = MakeBulletShape(_shape);
        _object.setCollisionShape(_convex.get());
        _object.setWorldTransform(BulletPoseOf(_shape));
    }

    _object.setFriction(1);
    // Bullet skips a pair in which neither side is active, so bodies asleep against this one cost
    // nothing.
    _object.setActivationState(ISLAND_SLEEPING);
    _dynamics.addCollisionObject(&_object, static_cast<int>(1U << _layer),
                                 static_cast<int>(layersMet.bits));
    WakeNeighbours();
}

StandIn::~StandIn() {
    // Removal destroys the broadphase proxy whose bounds are needed here.
    WakeNeighbours();
    _dynamics.removeCollisionObject(&_object);
}

bool StandIn::Follow(const Solid& solid) {
    if (solid.mesh != _mesh || solid.layer != _layer || !HaveOneSize(solid.shape, _shape)) {
        return false;
    }

    if (!_mesh && solid.shape != _shape) {
        // The proxy still has the old bounds, so this wakes what rested against the old place.
        WakeNeighbours();
        _shape = solid.shape;
        _object.setWorldTransform(BulletPoseOf(_shape));
    }
    return true;
}

void StandIn::WakeNeighbours() const {
    const btBroadphaseProxy& proxy = *_object.getBroadphaseHandle();
    Waker waker;
    _dynamics.getBroadphase()->aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

} // namespace engine
