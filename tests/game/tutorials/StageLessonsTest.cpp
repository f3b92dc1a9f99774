#include "fixtures/StageTest.h"
#include "framework/camera/CameraHandler.h"
#include "framework/camera/TransformFollower.h"
#include "framework/input/UserInput.h"
#include "framework/screens/UIManager.h"
#include "game/characters/player/Player_Guide.h"
#include "game/events/buildings/BuildingEventHolder.h"
#include "game/events/buildings/BuildingEventsController.h"
#include "game/events/deliveries/DeliverTutor.h"
#include "game/events/thieves/RaccoonEventController.h"
#include "game/guidance/CameraGuideHelper.h"
#include "game/screens/BuildingTutorialPopup.h"
#include "game/screens/upgrades/UIUpgrades.h"
#include "game/tutorials/FocusOnEnable.h"
#include "game/tutorials/screens/FocusFadeTutor.h"
#include "sim/autoplay/Autoplayer.h"

namespace testing_support {
namespace {

using namespace game;

/// A lesson of a shipped stage, as the player sees it.
struct Lesson {
    std::string name;
    std::function<bool()> isUnderway;
    std::function<bool()> isOver;
};

/// Plays a shipped stage from a fresh start by touches alone, and quits in the middle of each of
/// its lessons in turn.
class StageLessons : public StageTest {
protected:
    static std::string Stored(std::string_view lesson) {
        return At<ISaveComponent>(lesson)->Save();
    }

    template <class Screen>
    static bool IsShown() {
        return UIManager::GetModule<Screen>()->IsShown();
    }

    static bool IsInputOn() { return User::GetInput()->inputEnabled; }
    static bool AreEventsOn() {
        return DiNodeExternal::Get<BuildingEventsController>()->IsEnabled() &&
               DiNodeExternal::Get<RaccoonEventController>()->IsEnabled();
    }

    void PlayUntil(const std::function<bool()>& isDone) {
        sim::Autoplayer(Sim()).PlayUntil(isDone);
    }

    /// Each lesson in turn, as long as the stage lasts.
    void PlayThrough(const std::vector<Lesson>& lessons) {
        for (const Lesson& lesson : lessons) {
            ASSERT_TRUE(PlayOnStageUntil(lesson.isUnderway)) << lesson.name << " never began";
            RestartGame();
            EXPECT_TRUE(RunUntil(IsInputOn, 10)) << "input locked after quitting " << lesson.name;

            ASSERT_TRUE(PlayOnStageUntil(lesson.isOver)) << lesson.name << " never ended";
            EXPECT_TRUE(RunUntil(IsInputOn, 10)) << "input locked after " << lesson.name;
        }
        EXPECT_TRUE(AreEventsOn());
    }

    /// Whether the player's arrow shows, and points at a ruin that can be paid for.
    static bool PointsAtAnOpenRuin() {
        const Ref<PlayerBehaviour> player = PlayerBehaviour::Get();
        const Ref<Node> arrow =
            player ? player->playerGuide()->GetNode()->FindChild("ToRuin") : nullptr;
        if (!arrow || !arrow->IsActive()) {
            return false;
        }

        const Vector3 from = arrow->Position();
        const Vector3 heading = glm::normalize(Horizontal(arrow->Forward()));
        const auto isAimedAt = [&](const Ref<Building>& ruin) {
            const std::optional<Bounds> bounds = ruin->GetBounds();
            const Vector3 aim = bounds ? bounds->ClosestPoint(from) : ruin->Position();
            return glm::dot(heading, glm::normalize(Horizontal(aim - from))) > 0.99f;
        };
        const auto ruins = Scenes::FindAll<Building>();
        return std::ranges::any_of(ruins, [&](const Ref<Building>& building) {
            return building->IsOpenForPayment() && isAimedAt(building);
        });
    }

    /// False when the stage ends first.
    bool PlayOnStageUntil(const std::function<bool()>& condition) {
        const Ref<World> stage = World::actualWorld;
        PlayUntil([&] { return !stage || condition(); });
        return stage && condition();
    }
};

TEST_F(StageLessons, TheFirstStageLeadsThroughItsLessonsThoughThePlayerQuitsInEach) {
    StartGame();
    PlayThrough({
        {"first steps", [] { return NodeAt("$FirstSteps/ToHouse")->IsActive(); },
         [] { return At<Building>("$House_1")->IsBuilt(); }},
        {"building info", [] { return IsShown<BuildingTutorialPopup>(); },
         [] { return !IsShown<BuildingTutorialPopup>(); }},
        {"upgrades", [] { return IsShown<FocusFadeTutor>() && IsShown<UIUpgrades>(); },
         [] { return Stored("$UpgradesLesson") == R"({"isPassed":true})"; }},
        {"fire",
         [] { return At<Building>("$House_2")->stateController()->IsIn(BuildingEventEnum::Fire); },
         [] { return Stored("$FireLesson") == "1"; }},
        {"delivery",
         [] {
             return Scenes::Find<DeliverTutor>()->Save() == "1" && *CameraGuideHelper::isRunning;
         },
         [] { return !*CameraGuideHelper::isRunning; }},
    });
}

TEST_F(StageLessons, AfterQuittingBeforeTheFirstBuildingAnArrowLeadsToAnOpenRuin) {
    StartGame();
    RunFor(14);
    ASSERT_FALSE(At<Building>("$Lumberjacks")->IsBuilt());

    Restart();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(World::actualWorld); }, 10));
    EXPECT_TRUE(RunUntil(PointsAtAnOpenRuin, 2));
}

TEST_F(StageLessons, TheSecondStageLeadsThroughItsLessonsThoughThePlayerQuitsInEach) {
    settings.stage = 2;
    StartGame();
    PlayThrough({
        {"fishing",
         [] { return At<Building>("$Port")->IsBuilt() && Stored("$FishingLesson") == "0"; },
         [] { return Stored("$FishingLesson") == "1"; }},
        {"raccoons",
         [] {
             return Stored("$RaccoonLesson") == "0" &&
                    !DiNodeExternal::Get<RaccoonEventController>()->raccoons.empty();
         },
         [] { return Stored("$RaccoonLesson") == "1"; }},
    });
}

TEST_F(StageLessons, TheCameraShowsTheBackpackOnTheNextIslandOnceAfterTheIslandSign) {
    const auto isShowingBackpack = [] {
        return CameraHandler::instance->mainCameraFollower->target() ==
               NodeAt("$Island_4/Land/Backpack");
    };
    settings.stage = 3;
    StartGame();
    ASSERT_TRUE(PlayOnStageUntil(isShowingBackpack));
    EXPECT_TRUE(RunUntil(IsInputOn, 6));
    EXPECT_EQ(At<FocusOnEnable>("$Island_4/Land/Backpack")->Save(), R"({"isPlayed":true})");

    RestartGame();
    EXPECT_FALSE(RunUntil(isShowingBackpack, 10));
}

} // namespace
} // namespace testing_support
