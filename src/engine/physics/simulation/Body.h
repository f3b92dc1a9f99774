#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <vector>

namespace engine {

class Rigidbody;
struct Solid;

struct BodyPose {
    Vector3 position;
    Quaternion rotation;

    bool operator==(const BodyPose&) const = default;
};

/// What the simulation knows of a `Rigidbody`.
struct Body {
    enum class Kind { Kinematic, Upright, Free };

    /// An impulse that waits for the next step.
    struct Push {
        Vector3 impulse;
        std::optional<Vector3> point; ///< Nothing for the centre of mass.
    };

    /// Room for its colliders is made with it, at load for a pooled body, not when it first wakes.
    explicit Body(Rigidbody* component) : owner(component) { solids.reserve(usualSolids); }

    static constexpr std::size_t usualSolids = 4;

    bool IsSimulated() const { return kind != Kind::Kinematic; }

    void TeleportTo(Vector3 position) {
        pose.position = afterStep.position = beforeStep.position = position;
        isGrounded = false;
        isDisturbed = true;
    }

    void TeleportTo(Quaternion rotation) {
        pose.rotation = afterStep.rotation = beforeStep.rotation = rotation;
        isDisturbed = true;
    }

    void Stop() {
        velocity = angularVelocity = {};
        pushes.clear();
    }

    Rigidbody* owner;
    Kind kind = Kind::Kinematic; ///< Also while it is not enabled.
    std::vector<Solid*> solids;
    int depth = 0; ///< How many nodes lie above its own.

    BodyPose pose;

    /// The node glides from one of these to the other.
    BodyPose beforeStep;
    BodyPose afterStep;

    /// What was last written to the node, and what the node then read, rounding and all.
    BodyPose shown;
    BodyPose nodePose;

    Vector3 velocity;
    Vector3 angularVelocity;
    std::vector<Push> pushes;

    bool isEnabled = false;
    bool isStale = false;         ///< Its node may have been moved.
    bool isDriven = false;        ///< Its velocity was written since the last step.
    bool isDisturbed = false;     ///< Its pose or a velocity was.
    bool needsRebuilding = false; ///< Its shape or mass changed.
    bool isGrounded = false;
};

} // namespace engine
