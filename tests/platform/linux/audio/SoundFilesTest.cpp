#include "platform/linux/audio/OggClip.h"
#include "platform/runtime/Embedded.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace brisfolk {
namespace {

std::vector<StereoFrame> decode(Clip& clip, std::int64_t from, std::int64_t count) {
    std::vector<StereoFrame> frames(static_cast<std::size_t>(count));
    clip.read(from, frames);
    return frames;
}

float level(StereoFrame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

float peak(const std::vector<StereoFrame>& frames) {
    return level(std::ranges::max(frames, {}, level));
}

TEST(SoundFiles, EachDecodesWithHeadroomAndWithoutAClickAtItsEnds) {
    const auto files = embeddedFiles("sounds/");
    EXPECT_EQ(files.size(), 14U);
    for (const EmbeddedFile& file : files) {
        SCOPED_TRACE(file.path);
        const auto clip = openOggClip(file.bytes);
        ASSERT_TRUE(clip);
        const auto frames = decode(*clip, 0, clip->length());
        const float loudest = peak(frames);
        EXPECT_GT(loudest, 0.1);
        EXPECT_LT(loudest, 0.89) << "-1 dBFS";
        EXPECT_LT(level(frames.front()), 0.01);
        EXPECT_LT(level(frames.back()), 0.01);
    }
}

TEST(SoundFiles, TheStockExchangeThemeHasNoPauseAtItsSeam) {
    const auto clip = openOggClip(embeddedFile("sounds/theme1.ogg"));
    const int moment = SAMPLE_RATE / 20;
    EXPECT_GT(peak(decode(*clip, clip->length() - moment, moment)), 0.03);
    EXPECT_GT(peak(decode(*clip, 0, moment)), 0.03);
}

TEST(OggClip, AJumpLandsOnTheSameSamplesAsPlayingThrough) {
    const auto clip = openOggClip(embeddedFile("sounds/victory.ogg"));
    const auto whole = decode(*clip, 0, clip->length());
    for (const int position : {30001, 0, 777}) {
        const auto part = decode(*clip, position, 2000);
        const auto expected = std::span(whole).subspan(static_cast<std::size_t>(position), part.size());
        EXPECT_TRUE(std::ranges::equal(part, expected, {}, level, level)) << position;
    }
}

TEST(OggClip, RefusesWhatIsNoSound) {
    EXPECT_FALSE(openOggClip({}));
    EXPECT_FALSE(openOggClip(embeddedFile("sounds/city.ogg").substr(0, 100)));
}

} // namespace
} // namespace brisfolk
