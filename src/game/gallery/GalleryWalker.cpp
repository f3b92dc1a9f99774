/*
 * Walks a figure endlessly by one of three routines, chosen once on the first frame: a route comes
 * before stops, and a graph agent before the navigator. Navigate and Glide share RestAt, which
 * counts arrivals and pauses, while FollowRoute counts laps itself.
 */
#include "game/gallery/GalleryWalker.h"

namespace game {

SKERRY_REGISTER(GalleryWalker);

void GalleryWalker::Describe(Type<GalleryWalker>& type) {
    type.Base<Character>();
    type.Field("_stops", &GalleryWalker::_stops);
    type.Field("_route", &GalleryWalker::_route);
    type.Field("_pathLine", &GalleryWalker::_pathLine);
}

void GalleryWalker::OnFirstFrame() {
    Initialize();
    // Empty stops must not start a routine: its endless loop would have nothing to await and would
    // never give the frame back.
    if (_route) {
        Start(FollowRoute());
    } else if (!_stops.empty()) {
        const Ref<GraphNavigationAI> agent = Find<GraphNavigationAI>();
        Start(agent ? Glide(agent) : Navigate(Find<NavmeshNavigator>()));
    }
}

void GalleryWalker::OnFrame() {
    if (movementModule) {
        UpdateAnimation();
    }
    if (_pathLine) {
        ShowPath(*Find<NavmeshNavigator>());
    }
}

Routine GalleryWalker::Navigate(Ref<NavmeshNavigator> navigator) {
    constexpr float sampleDistance = 2;
    while (true) {
        for (const Vector3& stop : _stops) {
            // The destination is set again each frame. The loop also ends when SetDestination
            // returns false, so leaving it does not prove arrival.
            while (navigator->SetDestination(stop, sampleDistance) && navigator->pathIsRunning) {
                co_await NextFrame();
            }
            co_await RestAt(stop);
        }
    }
}

Routine GalleryWalker::Glide(Ref<GraphNavigationAI> agent) {
    while (true) {
        for (const Vector3& stop : _stops) {
            anim->SetFloat("Run", 1);
            while (!agent->SetDestinationUpdate(stop)) {
                co_await NextFrame();
            }
            anim->SetFloat("Run", 0);
            co_await RestAt(stop);
        }
    }
}

Routine GalleryWalker::FollowRoute() {
    constexpr float reachRadius = 0.6f;
    while (true) {
        _route->AddUnit(GetNode());
        const WaypointsManager::Unit unit = _route->GetUnit(GetNode());
        unit->radiusTrigger = reachRadius;
        // The body runs at least once, so even a lap that ends at once waits a frame.
        do {
            movementModule->SetMoveDirection(Normalized(unit->GetCurrentPosition() - Position()));
            co_await NextFrame();
        } while (!unit->endWay);

        // The finished unit is taken out before the next lap adds the node again.
        std::erase(_route->connectedUnits, unit);
        ++_arrivals;
    }
}

Routine GalleryWalker::RestAt(Vector3 stop) {
    constexpr float nearEnough = 1;
    constexpr float restSeconds = 0.8f;

    // Only a stop less than 1 away counts, but the pause is taken either way, so failed stops
    // cannot spin the loop.
    if (glm::distance(Position(), stop) < nearEnough) {
        ++_arrivals;
    }
    co_await GameSeconds(restSeconds);
}

void GalleryWalker::ShowPath(const NavmeshNavigator& navigator) {
    constexpr Vector3 aboveGround{0, 0.14f, 0};

    _pathLine->points.assign(1, Position() + aboveGround);
    for (const Vector3& corner : navigator.RemainingCorners()) {
        _pathLine->points.push_back(corner + aboveGround);
    }
}

} // namespace game
