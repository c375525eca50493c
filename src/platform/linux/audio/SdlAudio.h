#pragma once

#include "platform/audio/Mixer.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace brisfolk {

/// Plays through the machine's sound device. A thread of its own opens the device when there is something to
/// hear and closes it after a silence, so that the game never waits for the sound server, and a muted or
/// silent game does no work at all. Sounds that nobody hears are moved on by the clock.
class SdlAudio : public Audio {
public:
    SdlAudio();

    Channel play(std::string_view sound, double volume, int plays) override;
    void stop(Channel channel) override;
    void fadeOut(Channel channel, double seconds) override;
    void setMuted(bool value) override;

private:
    using Clock = std::chrono::steady_clock;
    using Lock = std::unique_lock<std::mutex>;

    std::shared_ptr<Clip> clipOf(std::string_view sound);
    bool audible() const { return !muted && mixer.playing(); }
    /// Comes before every change: accounts for the time since the last one, if the device has not.
    void catchUp();

    // The keeper's thread.
    void keepDevice(const std::stop_token& stopping);
    /// False when it is time to stop instead.
    bool waitForSound(const std::stop_token& stopping);
    /// False when the device would not open, or went away.
    bool playUntilSilence(const std::stop_token& stopping);
    void waitForRetry(const std::stop_token& stopping);
    void sleep(Lock& lock, const std::stop_token& stopping, Clock::duration time);

    // SDL's thread.
    static void fillDevice(void* self, std::uint8_t* buffer, int size);

    std::map<std::string, std::shared_ptr<Clip>, std::less<>> shortClips;

    std::mutex mutex; ///< guards what follows, against the keeper and SDL's own thread
    std::condition_variable_any changed;
    Mixer mixer;
    bool muted = false;
    bool deviceMissing = false;
    /// It doubles, because on a machine without sound every try makes the drivers complain on standard error.
    Clock::duration pauseBeforeRetry = std::chrono::minutes(1);
    Clock::time_point lastChange = Clock::now();

    std::jthread keeper; ///< last, so that it has closed the device before the rest goes
};

} // namespace brisfolk
