/*
 * Serves small reads from one buffered stretch of the source, and refills it from the wanted
 * position whenever that lies outside.
 */
#include "platform/audio/BufferedClip.h"

#include <algorithm>

namespace brisfolk {

// At least one frame, since with an empty stretch the loop in `read` would never advance.
BufferedClip::BufferedClip(std::unique_ptr<Clip> source, std::int64_t stretchFrames)
    : source(std::move(source)), stretch(static_cast<std::size_t>(std::max<std::int64_t>(1, stretchFrames))) {
}

void BufferedClip::read(std::int64_t position, std::span<StereoFrame> frames) {
    while (!frames.empty()) {
        if (position < start || position >= start + held) {
            start = position;
            // Cut off at the clip's end: with 10000 frames left, a stretch of 22050 holds 10000.
            held = std::min(std::ssize(stretch), length() - position);
            source->read(start, std::span(stretch).first(static_cast<std::size_t>(held)));
        }
        const auto count = static_cast<std::size_t>(std::min(std::ssize(frames), start + held - position));
        std::copy_n(stretch.begin() + (position - start), count, frames.begin());
        frames = frames.subspan(count);
        position += static_cast<std::int64_t>(count);
    }
}

} // namespace brisfolk
