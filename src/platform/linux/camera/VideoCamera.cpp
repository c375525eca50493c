/*
 * Reads RGB frames from a V4L2 device on a detached thread and keeps the newest for the game to
 * copy. Opening claims the format, `start` launches the recording loop, and each whole frame
 * replaces the picture under a mutex. The camera and the thread share the recorder; destroying the
 * camera only sets a flag, and whoever lets go last closes the device.
 */
#include "platform/linux/camera/VideoCamera.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <poll.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>
#include <utility>

namespace brisfolk {
namespace {

// In milliseconds. Without new frames, this is also about how long the loop takes to notice
// `stopped`.
constexpr int FRAME_WAIT = 100;
constexpr std::size_t BYTES_PER_PIXEL = 3;

/// An open device, shared by a camera and its thread. The thread outlives the camera by a frame and closes
/// the device, so that the game does not wait for the sensor to stop.
class Recorder {
public:
    explicit Recorder(int device) : device(device) {}
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder() { v4l2_close(device); }

    /// Has libv4l2 convert whatever the sensor gives to RGB, at the size that the device has now.
    bool claim() {
        return v4l2_ioctl(device, VIDIOC_G_FMT, &format) == 0 &&
               askFor(format.fmt.pix.width, format.fmt.pix.height);
    }

    bool isLandscape() const { return format.fmt.pix.width > format.fmt.pix.height; }

    /// Returns when `stopped` is set, or the device fails.
    void record(CameraMode mode) {
        // The result may be ignored: on failure `format` still holds what `claim` settled, and the
        // sizes below fit that.
        askFor(mode.width, mode.height);
        v4l2_streamparm pace{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
        // The time per frame is a fraction of a second: 30 frames a second is 1/30.
        pace.parm.capture.timeperframe = {1, static_cast<__u32>(mode.framesPerSecond)};
        v4l2_ioctl(device, VIDIOC_S_PARM, &pace);

        // Sized by what the driver granted, which need not be what was asked for.
        std::vector<std::uint8_t> frame(stride() * format.fmt.pix.height);
        while (!stopped) {
            // The device is non-blocking: with no frame ready this fails with EAGAIN, and the poll
            // below waits for one. A short frame is dropped.
            const ssize_t count = v4l2_read(device, frame.data(), frame.size());
            if (std::cmp_equal(count, frame.size()))
                publish(frame);
            else if (count < 0 && errno != EAGAIN && errno != EINTR)
                return;
            pollfd next{.fd = device, .events = POLLIN};
            poll(&next, 1, FRAME_WAIT);
        }
    }

    std::optional<Bitmap> newest() {
        // The picture is copied under the lock, and is empty until the first frame has come.
        const std::lock_guard lock(mutex);
        return picture;
    }

    std::atomic<bool> stopped = false;

private:
    bool askFor(__u32 width, __u32 height) {
        v4l2_format wanted{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
        wanted.fmt.pix = {.width = width, .height = height, .pixelformat = V4L2_PIX_FMT_RGB24};
        // The driver may answer with another size or pixel format and still report success, so the
        // format is checked, and the size is taken from its answer.
        if (v4l2_ioctl(device, VIDIOC_S_FMT, &wanted) != 0 ||
            wanted.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24)
            return false;
        format = wanted;
        return true;
    }

    std::size_t stride() const {
        // Rows may be padded: 638 pixels need 1914 bytes, but a driver may use 1920. If it gives
        // 0, the width decides.
        return std::max<std::size_t>(format.fmt.pix.bytesperline, format.fmt.pix.width * BYTES_PER_PIXEL);
    }

    void publish(const std::vector<std::uint8_t>& frame) {
        // Built before the lock is taken, so that `newest` waits for no more than a move.
        Bitmap next(static_cast<int>(format.fmt.pix.width), static_cast<int>(format.fmt.pix.height));
        for (int y = 0; y < next.height; ++y) {
            const std::uint8_t* rgb = &frame[y * stride()];
            for (int x = 0; x < next.width; ++x, rgb += BYTES_PER_PIXEL)
                next.at(x, y) = {rgb[0], rgb[1], rgb[2], 255};
        }
        const std::lock_guard lock(mutex);
        picture = std::move(next);
    }

    const int device;
    v4l2_format format{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    std::mutex mutex; ///< guards `picture`
    std::optional<Bitmap> picture;
};

class VideoCamera : public Camera {
public:
    explicit VideoCamera(std::shared_ptr<Recorder> claimed)
        : recorder(std::move(claimed)), landscape(recorder->isLandscape()) {}
    ~VideoCamera() override { recorder->stopped = true; }

    bool isLandscape() const override { return landscape; }
    // The thread gets its own share of the recorder, which keeps the device open until `record`
    // returns.
    void start(CameraMode mode) override { std::thread(&Recorder::record, recorder, mode).detach(); }
    std::optional<Bitmap> picture() override { return recorder->newest(); }

private:
    const std::shared_ptr<Recorder> recorder;
    // Taken before the thread starts, because `record` rewrites the format without a lock.
    const bool landscape;
};

} // namespace

std::unique_ptr<Camera> openVideoCamera(const std::filesystem::path& device) {
    const int descriptor = v4l2_open(device.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    // From here the recorder owns the descriptor, so a failed claim closes it too.
    auto recorder = std::make_shared<Recorder>(descriptor);
    return recorder->claim() ? std::make_unique<VideoCamera>(std::move(recorder)) : nullptr;
}

} // namespace brisfolk
