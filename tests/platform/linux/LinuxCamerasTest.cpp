/*
 * Tests LinuxCameras without hardware, by replacing the libv4l2 calls with a fake webcam and by
 * using a PNG file as the camera. The flags in the global webcam decide whether the device is busy
 * or has a frame ready, and its counters tell what was asked of it and how many have it open. They
 * are atomic because frames may be read away from the test's thread. The state outlasts a test, so
 * each test sets or restores what it depends on.
 */
#include "platform/linux/camera/LinuxCameras.h"

#include "platform/camera/SelfieCamera.h"
#include "platform/linux/graphics/Png.h"
#include "support/RuntimeTest.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstring>
#include <fstream>
#include <thread>

namespace {

/// A sensor of 3 by 2 pixels with padded rows, whatever it is asked for.
struct Webcam {
    std::atomic<bool> busy = false;
    std::atomic<bool> warm = false;
    std::atomic<int> users = 0;
    std::atomic<unsigned> askedWidth = 0;
} webcam;

// Each row has three pixels of three bytes and then three bytes of padding, 12 in all. Only the
// first pixel of a row has a colour, which shows up mirroring, and a 99 in a picture would mean
// that padding was read as pixels.
constexpr unsigned char FRAME[] = {10, 20, 30, 0, 0, 0, 0, 0, 0, 99, 99, 99,
                                   40, 50, 60, 0, 0, 0, 0, 0, 0, 99, 99, 99};

} // namespace

// In this program these four take the place of libv4l2's, so that any device file is the webcam above.

int v4l2_open(const char* file, int flags, ...) {
    const int descriptor = open(file, flags);
    webcam.users += descriptor >= 0;
    return descriptor;
}

int v4l2_close(int descriptor) {
    --webcam.users;
    return close(descriptor);
}

int v4l2_ioctl(int, unsigned long request, ...) {
    // The frame rate is always refused, so a camera has to work without it. The format is refused
    // only while the device is busy.
    if (request == VIDIOC_S_PARM || (request == VIDIOC_S_FMT && webcam.busy))
        return -1;
    va_list arguments;
    va_start(arguments, request);
    v4l2_pix_format& format = va_arg(arguments, v4l2_format*)->fmt.pix;
    va_end(arguments);
    webcam.askedWidth = format.width;
    // Overwrites the request, as a driver may: who asks for 800 pixels gets 3 and has to go by
    // this answer.
    format = {.width = 3, .height = 2, .pixelformat = V4L2_PIX_FMT_RGB24, .bytesperline = 12};
    return 0;
}

ssize_t v4l2_read(int, void* buffer, size_t size) {
    // This is how a device that does not block says that no frame is ready yet.
    errno = EAGAIN;
    if (!webcam.warm || size < sizeof FRAME)
        return -1;
    std::memcpy(buffer, FRAME, sizeof FRAME);
    return sizeof FRAME;
}

namespace brisfolk {
namespace {

class LinuxCamerasTest : public RuntimeTest {
protected:
    bool eventually(const std::function<bool()>& condition) {
        for (int attempt = 0; attempt < 10'000 && !condition(); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            advance(10);
        }
        return condition();
    }

    std::unique_ptr<SelfieCamera> obtain(const std::filesystem::path& path) {
        installDevice<Cameras, LinuxCameras>(path);
        // Two levels: the outer one tells whether an answer came, the inner pointer is null when
        // there is no camera.
        std::optional<std::unique_ptr<SelfieCamera>> answer;
        SelfieCamera::obtain({800, 480, 10}, [&](auto camera) { answer = std::move(camera); });
        EXPECT_TRUE(eventually([&] { return answer.has_value(); }));
        EXPECT_FALSE(nextTimerDue());
        return std::move(answer.value());
    }

    TempFolder folder;
};

TEST_F(LinuxCamerasTest, AVideoDeviceRecordsWithoutHoldingTheGameUpAndIsClosedAfterwards) {
    webcam.warm = false;
    auto camera = obtain("/dev/null");
    ASSERT_TRUE(camera);
    EXPECT_TRUE(eventually([] { return webcam.askedWidth == 800; }));
    EXPECT_FALSE(camera->grab());

    webcam.warm = true;
    ASSERT_TRUE(eventually([&] { return camera->grab().has_value(); }));
    const Bitmap mirrored = *camera->grab();
    // The first pixel of the row in FRAME arrives at x = 2, the last place.
    EXPECT_EQ(mirrored.at(2, 0), (Pixel{10, 20, 30, 255}));
    EXPECT_EQ(mirrored.at(2, 1), (Pixel{40, 50, 60, 255}));

    camera.reset();
    EXPECT_TRUE(eventually([] { return webcam.users == 0; }));
}

TEST_F(LinuxCamerasTest, APngFileStandsInForACamera) {
    Bitmap face(2, 1);
    face.at(0, 0) = {250, 120, 10, 255};
    writePng(face, folder.path / "face.png");
    const auto camera = obtain(folder.path / "face.png");
    ASSERT_TRUE(camera);
    // The coloured pixel has moved from the left to the right, and the one that was never set
    // comes out as opaque white.
    EXPECT_EQ(camera->grab()->pixels, (std::vector<Pixel>{{255, 255, 255, 255}, {250, 120, 10, 255}}));
}

TEST_F(LinuxCamerasTest, WhatIsMissingBusyOrNoPictureIsNoCamera) {
    std::ofstream(folder.path / "notes.png") << "not a picture";
    EXPECT_FALSE(obtain(folder.path / "notes.png"));
    EXPECT_FALSE(obtain(folder.path / "absent"));
    webcam.busy = true;
    EXPECT_FALSE(obtain("/dev/null"));
    webcam.busy = false;
    // A device that opened but refused the format has to be closed again.
    EXPECT_EQ(webcam.users, 0);
}

} // namespace
} // namespace brisfolk
