/*
 * Lists the enabled volumes in the navigation world and gives each a convex shape in world space.
 * Changes of size, center, transform or enabled state just raise a shared counter, which surfaces
 * compare with the value at their last reading.
 */
#include "engine/navigation/NavMeshVolume.h"

#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/Service.h"

namespace engine {

void NavMeshVolume::Describe(Type<NavMeshVolume>& type) {
    type.Priority(NavigationWorld::priority);
    type.Field("size", &NavMeshVolume::_size);
    type.Field("center", &NavMeshVolume::_center);
    type.Field("radius", &NavMeshVolume::_radius);
}

void NavMeshVolume::SetSize(Vector3 size) {
    _size = size;
    OnTransformChanged();
}

void NavMeshVolume::SetCenter(Vector3 center) {
    _center = center;
    OnTransformChanged();
}

void NavMeshVolume::OnEnable() {
    // An obstacle has no area and passes as 0. Returning before the volume is listed keeps areas
    // outside 0 to 15 out of the mesh, whose polygon flags have 16 bits.
    if (const int area = Area().value_or(0); area < 0 || area >= NavMesh::areaCount) {
        Faults::Report(this, "the area is out of range");
        return;
    }
    Service<NavigationWorld>().volumes.emplace_back(this);
    OnTransformChanged();
}

void NavMeshVolume::OnDisable() {
    std::erase(Service<NavigationWorld>().volumes, this);
    OnTransformChanged();
}

void NavMeshVolume::OnTransformChanged() {
    ++Service<NavigationWorld>().volumesVersion;
}

Convex NavMeshVolume::WorldShape() const {
    const Node& node = *GetNode();
    const Vector3 center = node.TransformPoint(_center);
    // A mirrored node has negative scale, which would turn the half extents negative.
    const Vector3 scale = glm::abs(node.WorldScale());
    const Vector3 halfExtents = _size * scale * 0.5f;
    if (_radius <= 0) {
        return Convex::Box(center, halfExtents, node.Rotation());
    }

    const Vector3 toTop = axis::up * halfExtents.y;
    // The node's rotation moves the center but does not tilt this shape. A radius of 0.5 under a
    // scale of (2, 1, 3) becomes 1.5.
    return Convex::Capsule(center - toTop, center + toTop, _radius * std::max(scale.x, scale.z));
}

SKERRY_REGISTER(NavMeshObstacle);

void NavMeshObstacle::Describe(Type<NavMeshObstacle>& type) {
    type.Base<NavMeshVolume>();
}

SKERRY_REGISTER(NavMeshArea);

void NavMeshArea::Describe(Type<NavMeshArea>& type) {
    type.Base<NavMeshVolume>();
    type.Field("area", &NavMeshArea::_area);
}

} // namespace engine
