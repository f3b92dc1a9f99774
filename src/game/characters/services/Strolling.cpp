/*
 * Picks a random spawn point, adds a random horizontal offset and has an inner routine walk there
 * and linger, over and over until the caller stops it.
 */
#include "game/characters/services/Strolling.h"

#include "framework/functions/Utilities.h"
#include "game/stage/LevelChunk.h"

namespace game {
namespace {

constexpr float leastStrollRadius = 2;
constexpr float strollSampleDistance = 1;
constexpr Vector2 strollLingerSeconds{3, 5};
constexpr float strollGiveUpSeconds = 90;
constexpr float secondsBetweenStrolls = 0.15f;

Routine StrollTo(Ref<NavmeshNavigator> navigator, Vector3 point) {
    float linger = Random::Shared().Range(strollLingerSeconds.x, strollLingerSeconds.y);
    float patience = strollGiveUpSeconds;

    // Linger time runs down only after arrival, patience all the time, so an unreachable spot is
    // dropped after 90 seconds. A destination the navigator refuses ends the walk at once.
    while (linger > 0 && patience > 0 && navigator->SetDestination(point, strollSampleDistance)) {
        co_await NextPhysicsStep();
        patience -= Time::PhysicsStep();
        if (navigator->destinationReached) {
            linger -= Time::PhysicsStep();
        }
    }
}

} // namespace

Routine StrollAbout(Ref<NavmeshNavigator> navigator, float maxWalkRadius) {
    while (true) {
        if (const Ref<Node> spawn = LevelChunk::GetRandomPoint(false)) {
            const float radius = Random::Shared().Range(leastStrollRadius, maxWalkRadius);
            co_await StrollTo(navigator,
                              spawn->Position() + Utilities::GetRandomCircleXZ() * radius);
        }
        // With no spawn point nothing above waits, and without this pause the loop would never
        // yield.
        co_await GameSeconds(secondsBetweenStrolls);
    }
}

} // namespace game
