#pragma once

#include "platform/graphics/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace brisfolk {

struct CameraMode {
    int width = 0;
    int height = 0;
    int framesPerSecond = 0;

    bool operator==(const CameraMode&) const = default;
};

/// One camera, given up when this object is destroyed. Nothing here waits for the hardware.
class Camera {
public:
    virtual ~Camera() = default;

    /// Whether its picture is wider than tall.
    virtual bool isLandscape() const = 0;
    /// Starts recording, as near to `mode` as the camera can.
    virtual void start(CameraMode mode) = 0;
    /// The newest picture, as the sensor delivers it; nothing before the first.
    virtual std::optional<Bitmap> picture() = 0;
};

/// The machine's cameras and the permission to use them; an optional device.
class Cameras {
public:
    enum class Position { UNKNOWN, FRONT, BACK };

    virtual ~Cameras() = default;

    /// One entry for each camera that is there now.
    virtual std::vector<Position> list() = 0;
    virtual bool permitted() const = 0;
    /// The answer may come at once, or much later.
    virtual void requestPermission(std::function<void(bool granted)> answer) = 0;
    /// Takes an index into the latest `list`. Null when that camera cannot be had.
    virtual std::unique_ptr<Camera> open(std::size_t index) = 0;
};

} // namespace brisfolk
