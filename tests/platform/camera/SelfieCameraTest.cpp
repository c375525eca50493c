/*
 * Checks which camera is chosen, how permission is awaited and how a picture is turned, all
 * against scripted cameras. A test sets up the cameras and calls obtain, whose callback counts the
 * answer and stores the camera, or null, in the fixture. The later lines then read what the
 * scripted device recorded.
 */
#include "platform/camera/SelfieCamera.h"

#include "support/RuntimeTest.h"
#include "support/ScriptedCameras.h"

namespace brisfolk {
namespace {

using enum Cameras::Position;

class SelfieCameraTest : public RuntimeTest {
protected:
    void obtain() {
        SelfieCamera::obtain({800, 480, 10}, [this](std::unique_ptr<SelfieCamera> obtained) {
            ++answers;
            camera = std::move(obtained);
        });
    }

    ScriptedCameras& cameras = installDevice<Cameras, ScriptedCameras>();
    std::unique_ptr<SelfieCamera> camera;
    int answers = 0;
};

TEST_F(SelfieCameraTest, TakesTheFirstFrontCameraOrElseTheLast) {
    cameras.positions = {BACK, FRONT, FRONT, BACK};
    obtain();
    EXPECT_EQ(cameras.opened, 1u);
    EXPECT_EQ(cameras.mode, (CameraMode{800, 480, 10}));

    // With no front camera the last one, index 2, is opened, and upright the sides of the mode
    // change places.
    cameras.positions = {BACK, UNKNOWN, BACK};
    cameras.landscape = false;
    obtain();
    EXPECT_EQ(cameras.opened, 2u);
    EXPECT_EQ(cameras.mode, (CameraMode{480, 800, 10}));

    cameras.positions = {};
    obtain();
    // The empty answer replaces the camera held from before, so none may remain in use.
    EXPECT_FALSE(camera);
    EXPECT_FALSE(cameras.inUse());
}

TEST_F(SelfieCameraTest, WaitsForThePermissionAndAsksAgainAfterARefusal) {
    cameras.granted = false;
    obtain();
    EXPECT_EQ(answers, 0);
    cameras.answerPermission(false);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(cameras.opened);

    obtain();
    cameras.answerPermission(true);
    EXPECT_TRUE(camera);
}

TEST_F(SelfieCameraTest, ShowsThePlayerAsAMirrorWould) {
    obtain();
    EXPECT_FALSE(camera->grab());

    constexpr Pixel MARK{255, 0, 0, 255};
    cameras.picture = Bitmap(4, 3);
    cameras.picture->at(1, 0) = MARK;
    // The mark starts at (1, 0) in a picture of 4 by 3. Mirrored, its x becomes 4 - 1 - 1 = 2; the
    // second case expects it unmoved; the third also swaps the sides, which puts it at (3 - 1 - 0,
    // 4 - 1 - 1) = (2, 2).
    const struct {
        const char* manufacturer;
        int width, x, y;
    } cases[] = {{"Linux", 4, 2, 0}, {"An iOS phone", 4, 1, 0}, {"Android Linux", 3, 2, 2}};
    for (const auto& [manufacturer, width, x, y] : cases) {
        system.maker = manufacturer;
        const Bitmap picture = *camera->grab();
        EXPECT_EQ(picture.width, width) << manufacturer;
        EXPECT_EQ(picture.at(x, y), MARK) << manufacturer;
    }
}

} // namespace
} // namespace brisfolk
