#pragma once

#include "engine/ui/Graphic.h"
#include "framework/Prelude.h"
#include "framework/screens/SteadyPlace.h"

namespace engine {
class Camera;
} // namespace engine

namespace Nerith::Core {

/// On a canvas in the world: while the screen's edge or the HUD would cut what it shows, moves it
/// across the screen, as little as will do, to where it can be read whole, and shrinks it when it
/// is bigger than the screen. Its own place stays where its owner puts it, and it goes back there
/// once that is clear again. It glides aside and back, and goes along with what pushes it, so that
/// it never jumps while it is in sight.
class StayInSight final : public Component {
public:
    /// After the camera has moved in the frame; what looks at where bubbles lie comes later.
    static constexpr int priority = 100;

    static void Describe(Type<StayInSight>& type);

    /// Whether it stands away from where its owner put it, in this frame.
    bool IsMoved() const { return _placed.has_value(); }

    /// Where its owner put it, in the world, in this frame.
    Vector3 Home() const;

private:
    struct Place {
        Vector3 position;
        Vector3 scale{1};

        bool operator==(const Place&) const = default;
    };

    void OnAfterFrame() override;

    /// Takes in where its owner last put it, and puts it back there.
    void GoHome();

    /// On the screen: around every image and text it shows; nothing when none can be seen.
    std::optional<Rect> Shown(const Camera& camera) const;

    /// Where its owner put it, in its parent's space.
    Place _home;

    /// Where it is across the screen from frame to frame.
    SteadyPlace _steady;

    /// Where it was put to keep clear, in its parent's space; while it is there, its home holds.
    std::optional<Place> _placed;

    /// What `Shown` looks through, kept from frame to frame.
    mutable std::vector<Ref<Graphic>> _graphics;
};

} // namespace Nerith::Core
