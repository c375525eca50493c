/*
 * Checks when SdlAudio opens the sound device and that what it plays gets there. The fixture has
 * SDL write to a file, so a missing file means that the device was never opened, and a byte other
 * than zero means sound. The environment has to be set before an SdlAudio exists, which the
 * fixture's constructor sees to.
 */
#include "platform/linux/audio/SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace brisfolk {
namespace {

using namespace std::chrono_literals;

/// SDL's "disk" driver writes to a file what a sound card would play.
class SdlAudioTest : public ::testing::Test {
protected:
    SdlAudioTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    }
    ~SdlAudioTest() override {
        unsetenv("SDL_AUDIODRIVER");
        std::filesystem::remove(recording);
    }

    bool somethingIsHeard() const {
        // Reads the growing file from its start each time, for about 20 s at most. Silence is
        // written as zeros and does not count.
        for (int attempt = 0; attempt < 2000; ++attempt) {
            std::ifstream file(recording, std::ios::binary);
            for (char byte = 0; file.get(byte);)
                if (byte != 0)
                    return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    // The process number keeps test programs that run at the same time out of each other's file.
    const std::filesystem::path recording =
        std::filesystem::temp_directory_path() / ("brisfolk-audio-" + std::to_string(getpid()));
};

TEST_F(SdlAudioTest, OpensTheDeviceOnlyWhenThereIsSomethingToHear) {
    SdlAudio audio;
    EXPECT_EQ(audio.play("no such sound", 1, 1), Audio::Channel::NONE);
    audio.setMuted(true);
    audio.play("theme1", 1, 9999);
    // Gives a device opened by mistake the time to create its file.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(std::filesystem::exists(recording));

    audio.setMuted(false);
    EXPECT_TRUE(somethingIsHeard());
}

TEST_F(SdlAudioTest, TheTapThatWakesTheDeviceIsHeard) {
    SdlAudio audio;
    audio.play("click_1", 1, 1);
    EXPECT_TRUE(somethingIsHeard());
}

TEST_F(SdlAudioTest, AcceptsSoundsAndShutsDownWithoutADevice) {
    // Names no driver that SDL could open, yet playing still has to hand out channels.
    setenv("SDL_AUDIODRIVER", "none", 1);
    SdlAudio audio;
    const Audio::Channel theme = audio.play("city", 1, 1);
    std::this_thread::sleep_for(50ms);
    audio.fadeOut(theme, 1);
    EXPECT_NE(audio.play("click_3", 1, 1), Audio::Channel::NONE);
}

} // namespace
} // namespace brisfolk
