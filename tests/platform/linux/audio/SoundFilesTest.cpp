/*
 * Decodes the embedded sounds and measures them, so that a new or changed file that is too loud,
 * clicks or breaks a loop is noticed. Further tests check that openOggClip refuses broken data and
 * that a clip can be read from any position. The measurements work on whole clips, as frames with
 * a left and a right sample.
 */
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
    // The lists of themes, tunes and taps below add up to the same 14, so a new sound has to be
    // entered in both places.
    EXPECT_EQ(files.size(), 14U);
    for (const EmbeddedFile& file : files) {
        SCOPED_TRACE(file.path);
        const auto clip = openOggClip(file.bytes);
        ASSERT_TRUE(clip);
        const auto frames = decode(*clip, 0, clip->length());
        const float loudest = peak(frames);
        EXPECT_GT(loudest, 0.1);
        // -1 dB is a factor of 10^(-1/20), about 0.89.
        EXPECT_LT(loudest, 0.89) << "-1 dBFS";
        EXPECT_LT(level(frames.front()), 0.01);
        EXPECT_LT(level(frames.back()), 0.01);
    }
}

/// The power of the loudest 0.4 s, in dB below full scale: about what the ear calls its loudness.
double loudness(const std::vector<StereoFrame>& frames) {
    // A sound shorter than 0.4 s is measured over its whole length.
    const std::size_t window = std::min(frames.size(), std::size_t{SAMPLE_RATE * 2 / 5});
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        sum += frames[i].left * frames[i].left + frames[i].right * frames[i].right;
        // The window slides: each new frame is added and the one that drops out at the back is
        // taken off, so a clip needs only one pass.
        if (i >= window)
            sum -= frames[i - window].left * frames[i - window].left +
                   frames[i - window].right * frames[i - window].right;
        loudest = std::max(loudest, sum);
    }
    // The 2 averages over both channels. A constant 1.0 on both gives 0 dB, a constant 0.5 gives
    // 10 * log10(0.25), about -6 dB.
    return 10 * std::log10(loudest / (2.0 * window));
}

TEST(SoundFiles, SoundsOfOneKindAreEquallyLoudAndTapsAreSofter) {
    const auto levels = [](std::initializer_list<const char*> names) {
        std::vector<double> found;
        for (const char* name : names) {
            const auto clip = openOggClip(embeddedFile("sounds/" + std::string(name) + ".ogg"));
            found.push_back(loudness(decode(*clip, 0, clip->length())));
        }
        return found;
    };
    const auto spread = [](const std::vector<double>& found) {
        const auto [quietest, loudest] = std::ranges::minmax(found);
        return loudest - quietest;
    };
    const auto themes = levels({"city", "theme1", "nature"});
    const auto tunes = levels({"pling", "danied", "forbidden", "fillup", "success", "victory", "wheel"});
    const auto taps = levels({"click_1", "click_2", "click_3", "pop"});
    // The limits are in dB, between the quietest and the loudest of a kind.
    EXPECT_LT(spread(themes), 2);
    EXPECT_LT(spread(tunes), 3);
    EXPECT_LT(spread(taps), 5);
    EXPECT_LT(std::ranges::max(taps), std::ranges::max(tunes));
}

TEST(SoundFiles, TheStockExchangeThemeHasNoPauseAtItsSeam) {
    const auto clip = openOggClip(embeddedFile("sounds/theme1.ogg"));
    // A twentieth of a second, 50 ms. Both the last and the first 50 ms have to be audible, or the
    // theme would seem to stop each time it starts over.
    const int moment = SAMPLE_RATE / 20;
    EXPECT_GT(peak(decode(*clip, clip->length() - moment, moment)), 0.03);
    EXPECT_GT(peak(decode(*clip, 0, moment)), 0.03);
}

TEST(OggClip, AJumpLandsOnTheSameSamplesAsPlayingThrough) {
    const auto clip = openOggClip(embeddedFile("sounds/victory.ogg"));
    const auto whole = decode(*clip, 0, clip->length());
    // The clip has just been read to its end, so this order tries jumps backwards as well as
    // forwards.
    for (const int position : {30001, 0, 777}) {
        const auto part = decode(*clip, position, 2000);
        const auto expected = std::span(whole).subspan(static_cast<std::size_t>(position), part.size());
        // Compares the level of each frame, the greater of its two channels, and allows no
        // rounding difference.
        EXPECT_TRUE(std::ranges::equal(part, expected, {}, level, level)) << position;
    }
}

TEST(OggClip, RefusesWhatIsNoSound) {
    EXPECT_FALSE(openOggClip({}));
    // The file begins properly but breaks off after 100 bytes.
    EXPECT_FALSE(openOggClip(embeddedFile("sounds/city.ogg").substr(0, 100)));
}

} // namespace
} // namespace brisfolk
