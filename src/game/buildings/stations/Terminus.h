#pragma once

#include "game/buildings/Building.h"

namespace game {

/// What the three kinds of station share. A stage has one at each end: the first brings the player
/// in, and the last, once it is built, opens a zone that takes the player to the next stage.
class Terminus : public Building {
public:
    static void Describe(Type<Terminus>& type);

    using Building::Upgrade;
    void Upgrade(bool isLoaded) override;

    /// The arrival. On a stage that was played before, the vehicle and the player are simply there.
    void StartSequence() { Start(Arrive()); }

    /// Where the player has to go to leave; empty while there is no leaving from here.
    Ref<Node> OpenDepartureZone() const;

    /// Whether the player has boarded to leave the stage.
    static bool IsLeaving() { return static_cast<bool>(leaving); }

protected:
    struct Approach {
        Ref<Node> cameraStart;
        float cameraSeconds = 0;
        float vehicleSeconds = 0;
    };

    void OnFirstFrame() override;

    /// Takes the player aboard and leaves; only the first call does anything.
    void Depart();

    static void GlideCameraTo(Ref<Node> target, float seconds);

    /// Shows `sight` for a moment. It ends only while the game runs, as a paused one cannot be won.
    static Routine Board(Ref<Node> sight);

    bool _isArrival = false;
    Ref<Node> _landing;
    Ref<Node> _departureZone;

private:
    virtual void OnBuilt() = 0;
    virtual Approach GetApproach() const = 0;
    virtual void BringVehicleIn(float seconds) = 0;
    virtual void ParkVehicle() = 0;
    virtual Routine Leave() = 0;

    Routine Arrive();

    bool _hasDeparted = false;

    /// The station that the player has boarded; it empties with the stage.
    inline static Ref<Terminus> leaving;
};

} // namespace game
