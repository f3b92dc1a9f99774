#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPoints.h"
#include "fixtures/StageTest.h"
#include "framework/screens/HudArea.h"
#include "framework/screens/UIManager.h"
#include "framework/widgets/StayInSight.h"
#include "sim/autoplay/Autoplayer.h"

namespace testing_support {
namespace {

using namespace engine;

struct Phone {
    Vector2Int size;
    int stage;
};

/// On a phone of each size, plays a new game of a stage and looks at every bubble in the world now
/// and then: none may be cut by the screen's edge or lie under the HUD.
class WorldBubbles : public StageTest, public testing::WithParamInterface<Phone> {
public:
    static bool IsSeen(const Graphic& graphic) {
        return graphic.IsActiveAndEnabled() &&
               FadeGroup::SeenAlpha(*graphic.GetNode(), graphic.color.a) > 0.05f;
    }

    static std::vector<Ref<Canvas>> Bubbles() {
        std::vector<Ref<Canvas>> bubbles = Scenes::FindAll<Canvas>();
        std::erase_if(bubbles, [](const Ref<Canvas>& canvas) {
            return canvas->Mode() != CanvasMode::World || canvas->Root() != canvas;
        });
        return bubbles;
    }

    /// Around the seen images and texts below `node`; nothing when none is seen.
    static std::optional<Rect> OnScreen(const Node& node) {
        const Ref<Camera> camera = UiPoints::CameraOf(node);
        Vector2 min(std::numeric_limits<float>::max());
        Vector2 max(std::numeric_limits<float>::lowest());
        bool isSeen = false;
        for (const Ref<Graphic>& graphic : node.FindAllInChildren<Graphic>()) {
            const auto corners = graphic->GetRect()->WorldCorners();
            const Vector2 size = UiPoints::WorldToScreen(corners[2], camera) -
                                 UiPoints::WorldToScreen(corners[0], camera);
            if (!IsSeen(*graphic) || glm::abs(size.x) < 1 || glm::abs(size.y) < 1) {
                continue;
            }
            for (const Vector3& corner : corners) {
                const Vector2 pixel = UiPoints::WorldToScreen(corner, camera);
                min = glm::min(min, pixel);
                max = glm::max(max, pixel);
            }
            isSeen = true;
        }
        return isSeen ? std::optional(Rect::FromCorners(min, max)) : std::nullopt;
    }

    /// Whether any of what the bubble shows is on the screen, ahead of the camera.
    static bool IsInSight(const Node& bubble) {
        const std::optional<Rect> shown = OnScreen(bubble);
        return shown && Camera::Main()->WorldToScreenPoint(bubble.Position()).z > 0 &&
               shown->Overlaps(Rect{Vector2(0), Vector2(Screen::Size())});
    }

protected:
    WorldBubbles() {
        settings.options.size = GetParam().size;
        settings.stage = GetParam().stage;
    }

    /// The counters, the level bar, the carried goods, the buttons and the running boosts.
    static std::vector<Rect> HudParts() {
        std::vector<Rect> parts;
        for (const char* screen :
             {"$UIGame", "$UIMoneys", "$UIUpgradesLevelBar", "$UIBuffs", "$DeliverStatusBar"}) {
            const Ref<Node> node = NodeAt(screen);
            if (!node->IsActive()) {
                continue;
            }
            for (const Ref<Graphic>& graphic : node->FindAllInChildren<Graphic>()) {
                if (IsSeen(*graphic)) {
                    const Ref<Node> part = graphic->GetNode();
                    if (const std::optional<Rect> rect = OnScreen(*part)) {
                        parts.push_back(*rect);
                    }
                }
            }
        }
        return parts;
    }

    /// Each bubble that is cut or covered, and what by.
    static std::vector<std::string> Faults() {
        constexpr float slack = 1;
        const Vector2 screen(Screen::Size());
        const std::vector<Rect> hud = HudParts();
        std::vector<std::string> faults;
        for (const Ref<Canvas>& bubble : Bubbles()) {
            const std::optional<Rect> shown = OnScreen(*bubble->GetNode());
            const bool isAhead = Camera::Main()->WorldToScreenPoint(bubble->Position()).z > 0;
            if (!shown || !isAhead) {
                continue;
            }
            // Wholly off the screen is not cut: it is not seen at all.
            const Rect inner = Rect::FromCorners(shown->Min() + slack, shown->Max() - slack);
            if (!inner.Overlaps(Rect{Vector2(0), screen})) {
                continue;
            }
            if (glm::any(glm::lessThan(inner.Min(), Vector2(0))) ||
                glm::any(glm::greaterThan(inner.Max(), screen))) {
                faults.push_back(bubble->GetNode()->Path() + " is cut by the edge");
            }
            if (std::ranges::any_of(hud, [&](const Rect& part) { return part.Overlaps(inner); })) {
                faults.push_back(bubble->GetNode()->Path() + " is under the HUD");
            }
        }
        return faults;
    }
};

// Looked at in every frame. What the HUD shows in the middle of a frame, such as a boost's counter
// as it starts or the upgrades button, a bubble is put clear of in the next, and so is a bubble
// that comes into sight late in a frame, cut by the edge: no bubble is cut or under the HUD in two
// frames in a row.
TEST_P(WorldBubbles, AreNeitherCutByTheEdgeNorUnderTheHud) {
    constexpr double playSeconds = 90;
    constexpr int mostFrames = 1;
    StartGame();

    std::set<std::string> faults;
    std::map<std::string, int> framesInARow;
    const double end = Time::PreciseRealNow() + playSeconds;
    sim::Autoplayer(Sim()).PlayUntil([&] {
        // A popup hides the world.
        const std::vector<std::string> seen =
            Nerith::Core::UIManager::IsPopupShown(nullptr) ? std::vector<std::string>() : Faults();
        std::erase_if(framesInARow, [&seen](const auto& fault) {
            return std::ranges::find(seen, fault.first) == seen.end();
        });
        for (const std::string& fault : seen) {
            if (++framesInARow[fault] > mostFrames) {
                faults.insert(fault);
            }
        }
        return Time::PreciseRealNow() >= end;
    });
    EXPECT_THAT(faults, testing::IsEmpty());
}

/// Where a bubble is on the screen in a frame, what it shows there from where it is, and where its
/// own place is, where its owner put it.
struct Hanging {
    Vector2 bubble;
    Rect around;
    Vector2 home;
    /// How far the farthest edge of what it shows went from the frame before.
    float reshaped = 0;
    /// Seen in the frame before too.
    bool isSeenBefore = false;
};

float Reshaped(const Rect& before, const Rect& now) {
    const Vector2 fromMin = glm::abs(now.Min() - before.Min());
    const Vector2 fromMax = glm::abs(now.Max() - before.Max());
    return glm::length(glm::max(fromMin, fromMax));
}

/// How far a bubble jumped from one frame to the next, in pixels: how far it went on the screen
/// beyond what lies between standing still and going along with its own place, and beyond how far
/// its edges moved. One that follows its place as the camera turns has not jumped, nor one that
/// stands still at the screen's edge while the world swings past, nor one that lags behind, nor
/// one pushed along by the edge as it grows, as the camera comes nearer or its words change: in
/// that frame or, when its words change after it was placed, in the next.
float Jump(const Hanging& before, const Hanging& now) {
    const Vector2 moved = now.bubble - before.bubble;
    const Vector2 homeMoved = now.home - before.home;
    const Vector2 between =
        glm::clamp(moved, glm::min(Vector2(0), homeMoved), glm::max(Vector2(0), homeMoved));
    const float reshaped = std::max(before.reshaped, now.reshaped);
    return std::max(0.0f, glm::length(moved - between) - reshaped);
}

/// Whether the HUD, with the margin that bubbles keep from it, lies in this frame over where the
/// bubble was in the frame before: it came over it, and the bubble is put clear of it at once.
bool IsComeUnderTheHud(const Hanging& before) {
    const Rect where{before.bubble + before.around.position, before.around.size};
    return std::ranges::any_of(Nerith::Core::HudArea::Parts(),
                               [&where](const Rect& part) { return part.Overlaps(where); });
}

/// After every bubble has been placed in a frame, and before it is drawn, notes each bubble that
/// jumped since the frame before. A bubble that has just come into sight, or that comes out from
/// under a popup, is where it is; one that came into sight late in the frame before, after the
/// bubbles were placed, is put in its place in this one, and so is one that the HUD came over.
class BubbleJumps final : public Component {
public:
    static void Describe(Type<BubbleJumps>& type) {
        type.Priority(Nerith::Core::StayInSight::priority + 10);
    }

    static constexpr float mostPixels = 8;
    std::vector<std::string> jumps;

private:
    void OnAfterFrame() override {
        const bool isPopupShown = Nerith::Core::UIManager::IsScreenTaken();
        std::map<const Node*, Hanging> now;
        for (const Ref<Canvas>& bubble : WorldBubbles::Bubbles()) {
            const Ref<Node> node = bubble->GetNode();
            const Ref<Nerith::Core::StayInSight> sight = node->Find<Nerith::Core::StayInSight>();
            if (!sight || !WorldBubbles::IsInSight(*node)) {
                continue;
            }
            const Ref<Camera> camera = Camera::Main();
            const Vector2 bubbleAt = UiPoints::WorldToScreen(node->Position(), camera);
            const Rect shown = *WorldBubbles::OnScreen(*node);
            Hanging hanging{bubbleAt,
                            {shown.position - bubbleAt, shown.size},
                            UiPoints::WorldToScreen(sight->Home(), camera)};
            const auto last = _before.find(node.Get());
            if (last != _before.end()) {
                hanging.reshaped = Reshaped(last->second.around, hanging.around);
                hanging.isSeenBefore = true;
            }
            const bool isJudged = last != _before.end() && last->second.isSeenBefore &&
                                  !isPopupShown && !_wasPopupShown &&
                                  !IsComeUnderTheHud(last->second);
            const float jump = isJudged ? Jump(last->second, hanging) : 0;
            if (jump > mostPixels) {
                jumps.push_back(fmt::format("{} by {:.0f} px at {:.2f} s", node->Path(), jump,
                                            Time::PreciseRealNow()));
            }
            now[node.Get()] = hanging;
        }
        _before = std::move(now);
        _wasPopupShown = isPopupShown;
    }

    /// Only compared, never followed: a bubble gone is not looked at.
    std::map<const Node*, Hanging> _before;
    bool _wasPopupShown = true;
};

SKERRY_REGISTER(BubbleJumps);

// Where the edge or the HUD pushes a bubble aside, and where it comes back to its own place, it
// glides there: at 60 frames a second it never jumps by more than a few pixels from one frame to
// the next while it is in sight.
TEST_P(WorldBubbles, GlideAsideAndBackWithoutAJump) {
    constexpr double playSeconds = 90;
    StartGame();
    const Ref<BubbleJumps> watch = NodeAt("$UIGame")->AddComponent<BubbleJumps>();

    const double end = Time::PreciseRealNow() + playSeconds;
    sim::Autoplayer(Sim()).PlayUntil([&] { return Time::PreciseRealNow() >= end; });
    EXPECT_THAT(watch->jumps, testing::IsEmpty()) << watch->jumps.size() << " jumps";
}

class HudParts : public StageTest {};

// The HUD's parts are known as its graphics come and go, not searched for: a counter hidden stops
// counting from the next frame, and counts again once it is shown.
TEST_F(HudParts, FollowTheHudsGraphicsAsTheyComeAndGo) {
    using Nerith::Core::HudArea;
    StartGame();
    RunFor(1);
    const std::size_t whole = HudArea::Parts().size();
    ASSERT_GT(whole, 0U);

    const Ref<Node> counter = NodeAt("$UIMoneys/Crystals");
    const std::size_t graphics = counter->FindAllInChildren<Graphic>().size();
    ASSERT_GT(graphics, 0U);
    counter->SetActive(false);
    RunFor(0.1);
    EXPECT_EQ(HudArea::Parts().size(), whole - graphics) << "hidden";

    counter->SetActive(true);
    RunFor(0.1);
    EXPECT_EQ(HudArea::Parts().size(), whole) << "shown again";
}

bool IsNear(const Rect& a, const Rect& b) {
    constexpr float pixels = 0.5f;
    return glm::all(glm::lessThan(glm::abs(a.Min() - b.Min()), Vector2(pixels))) &&
           glm::all(glm::lessThan(glm::abs(a.Max() - b.Max()), Vector2(pixels)));
}

// A HUD screen standing on no canvas leaves each of its graphics to the canvas that draws it.
TEST_F(HudParts, AreWhereTheCanvasThatDrawsThemShowsThem) {
    using Nerith::Core::HudArea;
    StartGame();
    RunFor(1);
    const Ref<Node> screen = NodeAt("$UIMoneys");
    const Ref<Node> counter = NodeAt("$UIMoneys/Crystals");
    const Ref<Camera> camera = UiPoints::CameraOf(*screen);
    ASSERT_TRUE(camera);
    screen->SetParent({});
    const Ref<Canvas> canvas = counter->AddComponent<Canvas>();
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetCamera(camera);
    RunFor(0.1);

    const float margin = HudArea::Room().Min().x;
    for (const Ref<Graphic>& graphic : counter->FindAllInChildren<Graphic>()) {
        const Rect bounds = UiPoints::ScreenBounds(*graphic->GetRect());
        const Rect part = Rect::FromCorners(bounds.Min() - margin, bounds.Max() + margin);
        EXPECT_TRUE(std::ranges::any_of(HudArea::Parts(), [&part](const Rect& each) {
            return IsNear(each, part);
        })) << graphic->GetNode()->Name();
    }
}

std::string PhoneName(const testing::TestParamInfo<Phone>& info) {
    return fmt::format("Stage{}At{}x{}", info.param.stage, info.param.size.x, info.param.size.y);
}

std::vector<Phone> Phones() {
    std::vector<Phone> phones;
    for (const int stage : {1, 2, 3}) {
        for (const Vector2Int& size :
             {Vector2Int(360, 640), Vector2Int(720, 1280), Vector2Int(720, 1600),
              Vector2Int(960, 1280), Vector2Int(1280, 720), Vector2Int(2048, 1536)}) {
            phones.push_back({size, stage});
        }
    }
    return phones;
}

INSTANTIATE_TEST_SUITE_P(, WorldBubbles, testing::ValuesIn(Phones()), PhoneName);

} // namespace
} // namespace testing_support
