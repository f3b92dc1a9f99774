/*
 * Finds the controls that a tap can reach, and checks that they lie on the screen, keep apart and
 * are large enough to hit. To find them it settles the layout, projects each usable control to a
 * pixel rectangle and keeps those whose middle answers a raycast. The checks take that list but
 * cast again into the live interface, so they belong right after the search, before a frame
 * changes anything. A script command runs both and writes the results to a file.
 */
#include "sim/TapTargets.h"

#include "engine/graphics/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/UiPoints.h"
#include "engine/ui/UiRaycast.h"
#include "sim/Script.h"

#include <fmt/format.h>

#include <fstream>

namespace sim {

using namespace engine;

namespace {

// A control with no canvas above it counts as off the screen too.
bool IsOnScreenCanvas(const Node& node) {
    const Ref<Canvas> canvas = node.FindInParents<Canvas>();
    return canvas && canvas->Mode() != CanvasMode::World;
}

// The box starts inside out, so the first corner sets both bounds. For a turned control the result
// is the upright box around it, larger than the control itself.
Rect ScreenRect(const RectTransform& transform) {
    const Ref<Camera> camera = UiPoints::CameraOf(*transform.GetNode());
    Vector2 low{std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : transform.WorldCorners()) {
        const Vector2 point = UiPoints::WorldToScreen(corner, camera);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

// The receiver must be this very node: a tap that its child or parent answers does not count.
bool Reaches(Vector2 point, const Node& node) {
    return UiRaycast::TapReceiver(point).Get() == &node;
}

std::string Name(const TapTarget& target) {
    return target.node->Path();
}

bool LiesWithin(const Rect& inner, const Rect& outer) {
    return glm::all(glm::greaterThanEqual(inner.Min(), outer.Min())) &&
           glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
}

// A control inside another shares its area by design, so such pairs are exempt from the overlap
// check.
bool AreNested(const TapTarget& one, const TapTarget& other) {
    return one.node->IsWithin(*other.node) || other.node->IsWithin(*one.node);
}

/// The taps around the middle that land elsewhere.
std::vector<std::string> ShortReaches(const TapTarget& target, float reach) {
    const Vector2 middle = target.rect.Center();
    // One pixel short, so that a target of exactly the least size passes. With a reach of 96 this
    // is 47: a target from 52 to 148 is tapped at 53 and 147.
    const float half = reach / 2 - 1;
    const Vector2 screen = Screen::Size();
    std::vector<std::string> faults;
    for (const Vector2& step :
         {Vector2(-half, 0), Vector2(half, 0), Vector2(0, -half), Vector2(0, half)}) {
        // Near an edge the tap moves to the last pixel on the screen, so x is at most 719 on a
        // width of 720.
        const Vector2 point = glm::clamp(middle + step, Vector2(0), screen - 1.0f);
        if (!Reaches(point, *target.node)) {
            const Ref<Node> other = UiRaycast::TapReceiver(point);
            faults.push_back(fmt::format("{}: a tap {} px off its middle lands on {}", Name(target),
                                         reach / 2,
                                         other ? other->Path() : "nothing that answers"));
        }
    }
    return faults;
}

/// Writes every target to a file, and then what is wrong with them.
void ListTaps(Simulation&, const Arguments& arguments) {
    std::ofstream file(arguments.Text(0));
    const std::vector<TapTarget> targets = TapTargets();
    for (const TapTarget& target : targets) {
        file << fmt::format("{} at {:.0f},{:.0f}, {:.0f} by {:.0f}\n", Name(target),
                            target.rect.position.x, target.rect.position.y, target.rect.size.x,
                            target.rect.size.y);
    }
    for (const std::string& fault : TapFaults(targets, LeastReach())) {
        file << "fault: " << fault << "\n";
    }
    // A stream stays failed, so this one test covers the opening and every write before it.
    if (!file) {
        throw std::runtime_error(fmt::format("cannot write {}", arguments.Text(0)));
    }
}

// Initialising this constant is what registers the command; its value is not read.
[[maybe_unused]] const bool hasTapsCommand = AddCommands({{"taps FILE.txt", ListTaps}});

} // namespace

std::vector<TapTarget> TapTargets() {
    // Both the rectangles and the raycasts below depend on where the layout has put things, so
    // pending changes are applied first.
    Layout::Flush();
    std::vector<TapTarget> targets;
    for (const Ref<Control>& control : Scenes::FindAll<Control>()) {
        const Ref<Node> node = control->GetNode();
        const Ref<RectTransform> transform = node->Find<RectTransform>();
        if (!control->CanBeUsed() || !transform || !IsOnScreenCanvas(*node)) {
            continue;
        }
        const TapTarget target{node, ScreenRect(*transform)};
        if (Reaches(target.rect.Center(), *node)) {
            targets.push_back(target);
        }
    }
    return targets;
}

float LeastReach() {
    // The tighter axis decides: at half the reference width and the full height the ratios are 0.5
    // and 1, and the reach is half of minHitSize.
    const Vector2 ratio = Vector2(Screen::Size()) / Canvas::referenceSize;
    return Control::minHitSize * std::min(ratio.x, ratio.y);
}

std::vector<std::string> TapFaults(const std::vector<TapTarget>& targets, float reach) {
    const Rect screen{{}, Screen::Size()};
    std::vector<std::string> faults;
    for (auto target = targets.begin(); target != targets.end(); ++target) {
        if (!LiesWithin(target->rect, screen)) {
            faults.push_back(fmt::format("{}: partly off the screen", Name(*target)));
        }
        // Starting after the target compares each pair once, so an overlap is reported only under
        // the earlier of the two.
        for (auto other = std::next(target); other != targets.end(); ++other) {
            if (!AreNested(*target, *other) && target->rect.Overlaps(other->rect)) {
                faults.push_back(fmt::format("{}: overlaps {}", Name(*target), Name(*other)));
            }
        }
        std::ranges::move(ShortReaches(*target, reach), std::back_inserter(faults));
    }
    return faults;
}

} // namespace sim
