/*
 * Checks that a camera's ways of relating world and screen agree with one another, and what it
 * counts as seen. The fixture builds a tilted, turned and scaled camera before each test, so
 * errors in axis order or scale cannot cancel out unnoticed.
 */
#include "engine/graphics/Camera.h"

#include "support/AppTest.h"

namespace {

using namespace engine;

class CameraTest : public testing_support::AppTest {
protected:
    CameraTest() {
        StartScene("[{name: Eye, at: [3, 20, -20], turn: [44, 30, 0], scale: 2, components: "
                   "{Camera: }}]");
    }
};

TEST_F(CameraTest, ScreenPointsAgreeWithTheMatricesAndWithRays) {
    const Ref<Camera> camera = Camera::Main();
    const Vector3 point(14, 1, -3);

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vector3 screen = camera->WorldToScreenPoint(point);

        const Vector4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vector4(point, 1);
        // Clip space runs from -1 to 1, so adding 1 and multiplying by half the screen, 360 by
        // 640, gives pixels: a clip position of 0 lands on 360, 640.
        const Vector2 drawnAt = (Vector2(clip) / clip.w + 1.0f) * Vector2(360, 640);
        EXPECT_LT(glm::distance(Vector2(screen), drawnAt), 0.01f);
        // The way back works because z of the screen point carries the depth.
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(screen), point), 0.001f);

        const Ray ray = camera->ScreenPointToRay(screen);
        const float distance = Plane::Through(point, axis::up).Raycast(ray).value();
        EXPECT_LT(glm::distance(ray.PointAt(distance), point), 0.001f);
    }
}

TEST_F(CameraTest, SeesWhatIsInFrontAndFlatBoxesThatReachIntoView) {
    const Ref<Camera> camera = Camera::Main();
    const Vector3 ahead = camera->Position() + camera->GetNode()->Forward() * 30.0f;
    const Vector3 behind = camera->Position() - camera->GetNode()->Forward() * 30.0f;
    const Vector3 aside = ahead + Vector3(20, 0, 0);

    EXPECT_TRUE(camera->Sees(ahead));
    EXPECT_FALSE(camera->Sees(behind));
    EXPECT_LT(camera->WorldToScreenPoint(behind).z, 0);
    EXPECT_FALSE(camera->Sees(Bounds{aside, {2, 0, 2}}));
    // The centre is still out of view, but this box reaches back over the point ahead. Its zero
    // height must not make it count as empty.
    EXPECT_TRUE(camera->Sees(Bounds{aside, {40, 0, 2}}));
}

} // namespace
