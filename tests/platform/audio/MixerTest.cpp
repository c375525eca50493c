/*
 * Plays numbered ramps through a Mixer and compares the mixed samples exactly, which works because
 * sixty-fourths have no rounding error in a float. Tests start voices with play and move time on
 * either with hear, which mixes and returns samples, or with skip, which passes over them. Both
 * advance the same mixer, so each expectation depends on the calls before it.
 */
#include "platform/audio/Mixer.h"

#include <gmock/gmock.h>

namespace brisfolk {
namespace {

using ::testing::ElementsAre;

/// Its left samples are 1, 2, 3 ... sixty-fourths, and its right ones their negatives.
class Ramp : public Clip {
public:
    explicit Ramp(std::int64_t frames) : _length(frames) {}

    std::int64_t length() const override { return _length; }
    void read(std::int64_t position, std::span<StereoFrame> frames) override {
        ASSERT_LE(position + std::ssize(frames), _length);
        for (StereoFrame& frame : frames) {
            const float sample = static_cast<float>(++position) / 64;
            frame = {sample, -sample};
        }
    }

private:
    std::int64_t _length;
};

class MixerTest : public ::testing::Test {
protected:
    Audio::Channel play(int frames, double volume = 1, int plays = 1) {
        return mixer.play(std::make_shared<Ramp>(frames), volume, plays);
    }

    /// The next left samples, in sixty-fourths.
    std::vector<float> hear(std::size_t count) {
        // Filled with 9 beforehand, so that silence counts only if the mixer really writes zeros
        // over it.
        std::vector<StereoFrame> frames(count, {9, 9});
        mixer.mix(frames);
        std::vector<float> samples;
        for (const StereoFrame& frame : frames) {
            EXPECT_EQ(frame.right, -frame.left);
            samples.push_back(frame.left * 64);
        }
        return samples;
    }

    Mixer mixer;
};

TEST_F(MixerTest, RepeatsWithoutAGapAndThenEnds) {
    play(3, 1, 3);
    EXPECT_THAT(hear(2), ElementsAre(1, 2));
    EXPECT_THAT(hear(5), ElementsAre(3, 1, 2, 3, 1));
    EXPECT_TRUE(mixer.playing());
    EXPECT_THAT(hear(4), ElementsAre(2, 3, 0, 0));
    EXPECT_FALSE(mixer.playing());
}

TEST_F(MixerTest, AddsVoicesAtTheirVolumesUpToFullScale) {
    const Audio::Channel first = play(100);
    play(100, 0.5);
    EXPECT_THAT(hear(2), ElementsAre(1.5, 3));
    mixer.skip(48);
    // Frame 51 would give 51 + 25.5 = 76.5, which is cut to 64. With the first voice stopped,
    // frame 52 gives 52 / 2 = 26.
    EXPECT_THAT(hear(1), ElementsAre(64));
    mixer.stop(first);
    EXPECT_THAT(hear(1), ElementsAre(26));
}

TEST_F(MixerTest, FadesOneVoiceToNothingUnderAnother) {
    const Audio::Channel old = play(1, 1, 9999);
    mixer.skip(5000);
    mixer.fadeOut(old, 4.0 / SAMPLE_RATE);
    play(1, 1, 5);
    EXPECT_THAT(hear(2), ElementsAre(2, 1.75));
    // A second fade must not restart the first: the old voice still ends after its four frames.
    mixer.fadeOut(old, 1);
    EXPECT_THAT(hear(4), ElementsAre(1.5, 1.25, 1, 0));
    EXPECT_FALSE(mixer.playing());
}

TEST_F(MixerTest, SkippedTimeMovesALoopOnAndEndsASinglePlay) {
    play(10, 1, 9999);
    const Audio::Channel ended = play(10);
    // A hundred rounds of ten and three frames more, so the loop goes on with 4.
    mixer.skip(1003);
    play(2, 0);
    mixer.stop(ended);
    EXPECT_THAT(hear(2), ElementsAre(4, 5));
}

} // namespace
} // namespace brisfolk
