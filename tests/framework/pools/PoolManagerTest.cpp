/*
 * Checks how pools fill, run dry and take copies back. The fixture starts a scene with two
 * authored pools and picks up its manager; the tests add pools in code under other keys. Waiting
 * counts the copies a pool holds at that moment, not those handed out.
 */
#include "framework/pools/PoolManager.h"

#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace Nerith::Core {
namespace {

class PoolManagerTest : public testing_support::AppTest {
protected:
    PoolManagerTest() {
        Provide("templates/pebble.yaml", "name: Pebble");
        StartScene(R"(
- name: Pools
  components:
    PoolManager:
      pools:
        paced: {PoolPrefab: "template:pebble", poolSize: 7, instantlyFilledCount: 1, fillDelay: 1, fillCountToDelay: 2}
        stuck: {PoolPrefab: "template:pebble", autoResize: true, autoResizeCount: 0}
)");
        manager = PoolManager::instance;
    }

    std::size_t Waiting(std::string_view key) const {
        return manager->pools.At(key).poolInstances.size();
    }

    Ref<PoolManager> manager;
};

TEST_F(PoolManagerTest, AuthoredPoolsFillInBatches) {
    // One copy comes at once together with the first batch of 2, which makes 3; a second later
    // there are 5, then 7, where poolSize ends the filling.
    EXPECT_EQ(Waiting("paced"), 3U);
    RunFor(1.1f);
    EXPECT_EQ(Waiting("paced"), 5U);
    RunFor(5);
    EXPECT_EQ(Waiting("paced"), 7U);
}

TEST_F(PoolManagerTest, AnEmptyPoolGrowsIfItCan) {
    manager->CreatePool(LoadTemplate("pebble"), "growing", 0, 10);
    const Ref<Node> pebble = manager->CreateFast("growing", {1, 2, 3}, {});
    EXPECT_TRUE(pebble->IsActive() && !pebble->Parent());
    // The pool starts at 0, grows by 10 and hands one out, so 9 wait.
    EXPECT_EQ(Waiting("growing"), 9U);
    EXPECT_TRUE(Logged("growing reached max, auto resize is running"));

    EXPECT_FALSE(manager->CreateFast("unknown"));
    EXPECT_FALSE(manager->CreateFast("stuck"));
    EXPECT_TRUE(Logged("Pool is empty."));
}

TEST_F(PoolManagerTest, CopiesComeBackOnceAndInOrderUnlessTheyAreGone) {
    manager->CreatePool(LoadTemplate("pebble"), "few", 3, 0);
    const std::array taken{manager->CreateFast("few"), manager->CreateFast("few"),
                           manager->CreateFast("few")};
    // Copy 1 is given back twice but queued once. Copies leave in the order of their return: 2 is
    // destroyed and passed over, then come 1 and 0.
    for (const int index : {2, 1, 1, 0}) {
        manager->DisableFast("few", taken[index]);
    }
    DestroyNow(taken[2]);

    EXPECT_EQ(manager->CreateFast("few"), taken[1]);
    EXPECT_EQ(manager->CreateFast("few"), taken[0]);
    EXPECT_FALSE(manager->CreateFast("few"));
}

} // namespace
} // namespace Nerith::Core
