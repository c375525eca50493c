#pragma once

#include <cstdint>
#include <span>

namespace brisfolk {

/// Frames a second, of every sound and of the mix.
constexpr int SAMPLE_RATE = 44100;

struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// The samples of one sound, wherever they are kept.
class Clip {
public:
    virtual ~Clip() = default;

    /// In frames; at least 1.
    virtual std::int64_t length() const = 0;
    /// Fills `frames`, which end within the clip, from the frame at `position` on.
    virtual void read(std::int64_t position, std::span<StereoFrame> frames) = 0;
};

} // namespace brisfolk
