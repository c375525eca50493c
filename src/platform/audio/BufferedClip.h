#pragma once

#include "platform/audio/Clip.h"

#include <memory>
#include <vector>

namespace brisfolk {

/// Reads a clip that costs much to read, such as a theme that is decoded as it plays, a long stretch at a
/// time, and hands out the stretch in the small pieces that the sound device asks for. One decoding of half
/// a second finds the decoder's tables in the cache; forty small ones, each after a sleep, find them gone.
class BufferedClip : public Clip {
public:
    BufferedClip(std::unique_ptr<Clip> source, std::int64_t stretchFrames);

    std::int64_t length() const override { return source->length(); }
    void read(std::int64_t position, std::span<StereoFrame> frames) override;

private:
    std::unique_ptr<Clip> source;
    std::vector<StereoFrame> stretch;
    /// Where `stretch` begins in the clip, and how much of it holds frames.
    std::int64_t start = 0;
    std::int64_t held = 0;
};

} // namespace brisfolk
