#include "sim/autoplay/Angler.h"

#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/fishing/FishPlace.h"
#include "game/fishing/PlayerFishingInteract.h"
#include "sim/autoplay/Screens.h"
#include "sim/autoplay/Walker.h"

namespace sim {

using namespace game;

namespace {

/// How tired the arms may get before it rests: at the top, the fish gets away.
constexpr float leastTiredness = 0.3f;
constexpr float mostTiredness = 0.9f;
constexpr float holdsOnShare = 0.2f;

/// After each try, the chance that it has had enough; and in each second of a try.
constexpr float leavesShare = 0.4f;
constexpr float leavesMidwayRate = 0.03f;

/// Game seconds at the rod with no fish on the line, as at an empty pier, before it goes.
constexpr float emptyLineWait = 8;

/// Close enough to the pier's middle to stand in its trigger.
constexpr float pierReach = 0.3f;

Ref<PlayerFishingInteract> Rod() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::Get();
    return player ? player->Find<PlayerFishingInteract>() : nullptr;
}

bool HasFish(const FishPlace& place) {
    return place.IsOpen() && place.CurrentCountFish() > 0 &&
           Walker::WayLength(place.GetNode()->Position()) < infinity;
}

} // namespace

Angler::Angler() : _idleSince(Time::Now()) {}

Angler::~Angler() {
    Rest();
}

std::optional<Errand> Angler::GoFishing() {
    for (const Ref<FishPlace>& place : Scenes::FindAll<FishPlace>()) {
        if (HasFish(*place)) {
            return Errand{"go fishing", place->GetNode()->Position(), pierReach};
        }
    }
    return std::nullopt;
}

bool Angler::IsFishing() {
    const Ref<PlayerFishingInteract> rod = Rod();
    return rod && rod->IsFishing();
}

void Angler::PlayFrame(Simulation& simulation, Random& dice) {
    // A tap through a screen that came up meanwhile has lifted the finger.
    _fingerIsDown = _fingerIsDown && Input::IsPointerHeld();

    const Ref<PlayerFishingInteract> rod = Rod();
    if (!rod->IsPulling()) {
        if (std::exchange(_wasPulling, false)) {
            Rest();
            _idleSince = Time::Now();
            if (dice.Fraction() < leavesShare) {
                Leave(simulation);
            }
        } else if (Time::Now() > _idleSince + emptyLineWait) {
            Leave(simulation);
        }
        return;
    }

    if (!_wasPulling) {
        _wasPulling = true;
    } else if (dice.Fraction() < leavesMidwayRate * Time::Delta()) {
        Leave(simulation);
    } else if (!_fingerIsDown && rod->Fatigue() == 0) {
        Pull(dice);
    } else if (_fingerIsDown && rod->Fatigue() > _tiredAt) {
        Rest();
    }
}

void Angler::Pull(Random& dice) {
    const bool holdsOn = dice.Fraction() < holdsOnShare;
    _tiredAt = holdsOn ? infinity : dice.Range(leastTiredness, mostTiredness);
    Input::Press(Vector2(Screen::Size()) * 0.5f);
    _fingerIsDown = true;
}

void Angler::Rest() {
    if (std::exchange(_fingerIsDown, false) && Input::IsPointerHeld()) {
        Input::Release();
    }
}

void Angler::Leave(Simulation& simulation) {
    Rest();
    simulation.Step();
    Log::Info("autoplay {:.0f} s: leaves the pier", Time::SinceSceneLoad());
    TapThroughScreen(simulation);
    _wasPulling = false;
    _idleSince = Time::Now();
}

} // namespace sim
