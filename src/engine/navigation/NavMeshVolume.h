#pragma once

#include "engine/physics/Convex.h"
#include "engine/scene/Component.h"

namespace engine {

/// A box or an upright cylinder that changes the navigation mesh inside it. Surfaces follow by
/// themselves, within a few frames, when it is switched on or off or moved.
class NavMeshVolume : public Component {
public:
    static void Describe(Type<NavMeshVolume>& type);

    void SetSize(Vector3 size);
    void SetCenter(Vector3 center);

    /// The area that the ground inside becomes; nothing for ground that cannot be walked.
    virtual std::optional<int> Area() const = 0;

private:
    friend class NavigationWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    Convex WorldShape() const;

    Vector3 _size{1, 1, 1};
    Vector3 _center;
    float _radius = 0; ///< Above 0, it is a cylinder as high as `_size` says.
};

/// Carves a hole that walkers go round, for things that come and go: a tree, a pile of crates.
class NavMeshObstacle final : public NavMeshVolume {
public:
    static void Describe(Type<NavMeshObstacle>& type);

    std::optional<int> Area() const override { return std::nullopt; }
};

/// Marks ground as an area, such as a road, that a walker's mask may leave out.
class NavMeshArea final : public NavMeshVolume {
public:
    static void Describe(Type<NavMeshArea>& type);

    std::optional<int> Area() const override { return _area; }

private:
    int _area = 1;
};

} // namespace engine
