#include "platform/audio/BufferedClip.h"

#include <gmock/gmock.h>

namespace brisfolk {
namespace {

/// Frame n holds n on the left and -n on the right. It counts its reads, and where they began.
class Counting : public Clip {
public:
    Counting(std::int64_t frames, std::vector<std::int64_t>& reads) : frames(frames), reads(reads) {}

    std::int64_t length() const override { return frames; }
    void read(std::int64_t position, std::span<StereoFrame> target) override {
        EXPECT_LE(position + std::ssize(target), frames);
        reads.push_back(position);
        for (StereoFrame& frame : target) {
            frame = {static_cast<float>(position), -static_cast<float>(position)};
            ++position;
        }
    }

private:
    std::int64_t frames;
    std::vector<std::int64_t>& reads;
};

std::vector<float> leftOf(BufferedClip& clip, std::int64_t position, std::size_t count) {
    std::vector<StereoFrame> frames(count);
    clip.read(position, frames);
    std::vector<float> left;
    for (const StereoFrame& frame : frames) {
        EXPECT_EQ(frame.right, -frame.left);
        left.push_back(frame.left);
    }
    return left;
}

TEST(BufferedClipTest, ReadsItsSourceALongStretchAtATimeUpToTheEnd) {
    std::vector<std::int64_t> reads;
    BufferedClip clip(std::make_unique<Counting>(25, reads), 10);
    EXPECT_EQ(clip.length(), 25);

    // Pieces of three, as a device asks, across the stretches and up to the end.
    for (std::int64_t position = 0; position < 24; position += 3)
        ASSERT_THAT(leftOf(clip, position, 3), ::testing::ElementsAre(position, position + 1, position + 2));
    EXPECT_THAT(leftOf(clip, 24, 1), ::testing::ElementsAre(24));
    EXPECT_THAT(reads, ::testing::ElementsAre(0, 10, 20));

    // A repeat starts from the top again, and a jump reads where it lands.
    EXPECT_THAT(leftOf(clip, 0, 2), ::testing::ElementsAre(0, 1));
    EXPECT_THAT(leftOf(clip, 17, 2), ::testing::ElementsAre(17, 18));
    EXPECT_THAT(reads, ::testing::ElementsAre(0, 10, 20, 0, 17));
}

} // namespace
} // namespace brisfolk
