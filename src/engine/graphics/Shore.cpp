/*
 * Collects beach and obstacle outlines, and lists itself with the render scene while enabled. Each
 * edit raises a version, by which a reader can tell that outlines it has used are out of date.
 */
#include "engine/graphics/Shore.h"

#include "engine/graphics/frame/RenderScene.h"

namespace engine {

SKERRY_REGISTER(Shore);

void Shore::Describe(Type<Shore>& type) {
    type.Field("beaches", &Shore::_beaches);
    type.Field("obstacles", &Shore::_obstacles);
}

void Shore::AddBeach(Outline outline) {
    _beaches.push_back(std::move(outline));
    ++_version;
}

void Shore::AddObstacle(Outline outline) {
    _obstacles.push_back(std::move(outline));
    ++_version;
}

void Shore::AddObstacle(Vector2 center, float radius) {
    constexpr int sides = 12;

    Outline outline;
    for (int side = 0; side < sides; ++side) {
        // Twelve corners, 30 degrees apart. The first is not repeated, as outlines are closed
        // anyway.
        const float angle = 2 * pi * static_cast<float>(side) / sides;
        outline.push_back(center + Vector2(std::cos(angle), std::sin(angle)) * radius);
    }
    AddObstacle(std::move(outline));
}

void Shore::Clear() {
    _beaches.clear();
    _obstacles.clear();
    // Counts on and does not return to 0, or a refilled shore could show a version already seen.
    ++_version;
}

void Shore::OnEnable() {
    Service<RenderScene>().shores.emplace_back(this);
}

void Shore::OnDisable() {
    std::erase(Service<RenderScene>().shores, this);
}

} // namespace engine
