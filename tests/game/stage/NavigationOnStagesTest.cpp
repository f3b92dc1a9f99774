#include "engine/navigation/NavMesh.h"
#include "fixtures/GameTest.h"

namespace testing_support {
namespace {

class NavigationOnStages : public GameTest {
protected:
    /// Frames until no navigation tile waits to be made, at most `limit`.
    int FramesUntilMade(int limit) {
        int frames = 0;
        for (; NavMesh::IsRebuilding() && frames < limit; ++frames) {
            Step();
        }
        return frames;
    }
};

// A stage whose buildings all go up at once (each island bought too) marks some hundreds of tiles
// stale. Made a step a frame, the third stage's would keep the walkers on the old mesh for 25 s;
// a frame takes more steps while many wait, so that they are all in place in a few seconds.
TEST_F(NavigationOnStages, AllBuildingsAtOnceAreInTheMeshWithinSeconds) {
    struct Case {
        const char* stage;
        int frames;
    };
    for (const Case& stage :
         {Case{"stages/pinewood-shoals", 300}, Case{"stages/copper-harbour", 420},
          Case{"stages/cloudberry-heights", 540}}) {
        SCOPED_TRACE(stage.stage);
        Start(stage.stage);
        EXPECT_EQ(FramesUntilMade(1), 0) << "the first frame makes the whole mesh";

        Run("wait 8\ncall World World.UnlockAllBuldings\nwait 0.6");
        ASSERT_TRUE(NavMesh::IsRebuilding());
        EXPECT_LT(FramesUntilMade(5000), stage.frames);
    }
}

} // namespace
} // namespace testing_support
