/*
 * Plays sounds with three threads at work: the game's calls change the mixer, the keeper opens and
 * closes the device, and SDL's thread pulls mixed frames through the callback. One mutex guards
 * the mixer and the flags between them, and `changed` wakes the keeper when there may be something
 * to hear. While the game is muted or the device is missing, the callback does not move the mixer,
 * so every change first skips it ahead by the time that has passed.
 */
#include "platform/linux/audio/SdlAudio.h"

#include "platform/audio/BufferedClip.h"
#include "platform/linux/audio/OggClip.h"
#include "platform/runtime/Embedded.h"

#include <SDL_audio.h>
#include <SDL_thread.h>

#include <algorithm>

namespace brisfolk {

namespace {

constexpr auto SILENCE_BEFORE_CLOSING = std::chrono::seconds(5);
constexpr int BUFFER_FRAMES = 1024;
/// Setting up a decoder costs more than decoding a tap, so clips up to this length are decoded once and kept.
constexpr std::int64_t SHORT_CLIP_FRAMES = SAMPLE_RATE / 2;
/// Longer ones, the themes, are decoded so much at a time as they play.
constexpr std::int64_t DECODED_AHEAD_FRAMES = SAMPLE_RATE / 2;

class DecodedClip : public Clip {
public:
    // Decodes everything at once; the source is not needed afterwards.
    explicit DecodedClip(Clip& source) : samples(static_cast<std::size_t>(source.length())) {
        source.read(0, samples);
    }

    std::int64_t length() const override { return std::ssize(samples); }
    // Nothing is checked here: the caller keeps `position` plus the number of frames within
    // `length()`.
    void read(std::int64_t position, std::span<StereoFrame> frames) override {
        std::copy_n(samples.begin() + position, frames.size(), frames.begin());
    }

private:
    std::vector<StereoFrame> samples;
};

/// The default sound device, running for as long as this lives. SDL_AudioInit stands in for
/// SDL_InitSubSystem, whose bookkeeping belongs to the main thread.
class OpenDevice {
public:
    // The 0 for allowed changes has SDL convert to the device's own format, so the callback sees
    // stereo floats at SAMPLE_RATE whatever the hardware wants. Devices open paused, hence the
    // last call.
    OpenDevice(SDL_AudioCallback fill, void* owner) {
        SDL_AudioSpec format{};
        format.freq = SAMPLE_RATE;
        format.format = AUDIO_F32SYS;
        format.channels = 2;
        format.samples = BUFFER_FRAMES;
        format.callback = fill;
        format.userdata = owner;
        if (SDL_AudioInit(nullptr) == 0)
            id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (works())
            SDL_PauseAudioDevice(id, 0);
    }
    OpenDevice(const OpenDevice&) = delete;
    OpenDevice& operator=(const OpenDevice&) = delete;
    // Closes the device too, and waits for its thread.
    ~OpenDevice() { SDL_AudioQuit(); }

    // SDL reports an open device as stopped once it is lost, for example unplugged.
    bool works() const { return id != 0 && SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED; }

private:
    SDL_AudioDeviceID id = 0;
};

} // namespace

// The thread uses the other members at once; they are ready because `keeper` is declared, and so
// constructed, last.
SdlAudio::SdlAudio() : keeper([this](const std::stop_token& stopping) { keepDevice(stopping); }) {}

Audio::Channel SdlAudio::play(std::string_view sound, double volume, int plays) {
    // Fetched before the lock, so that decoding a short clip does not hold up SDL's callback.
    // `shortClips` is therefore unguarded, and `play` must stay on one thread.
    std::shared_ptr<Clip> clip = clipOf(sound);
    if (!clip)
        return Channel::NONE;
    const Lock lock(mutex);
    // Before the new sound is added, or it would be skipped ahead by time that passed before it
    // began.
    catchUp();
    changed.notify_one();
    return mixer.play(std::move(clip), volume, plays);
}

void SdlAudio::stop(Channel channel) {
    const Lock lock(mutex);
    catchUp();
    mixer.stop(channel);
}

void SdlAudio::fadeOut(Channel channel, double seconds) {
    const Lock lock(mutex);
    catchUp();
    mixer.fadeOut(channel, seconds);
}

void SdlAudio::setMuted(bool value) {
    const Lock lock(mutex);
    // The time until now belongs to the old value: after three muted seconds, unmuting first skips
    // three seconds of sound.
    catchUp();
    muted = value;
    changed.notify_one();
}

std::shared_ptr<Clip> SdlAudio::clipOf(std::string_view sound) {
    if (const auto kept = shortClips.find(sound); kept != shortClips.end())
        return kept->second;
    std::unique_ptr<Clip> clip = openOggClip(embeddedFile("sounds/" + std::string(sound) + ".ogg"));
    if (!clip)
        return nullptr;
    // A long clip gets a decoder of its own for each play, since a decoder has one position.
    // Decoded short ones have none and are shared.
    if (clip->length() > SHORT_CLIP_FRAMES)
        return std::make_shared<BufferedClip>(std::move(clip), DECODED_AHEAD_FRAMES);
    return shortClips[std::string(sound)] = std::make_shared<DecodedClip>(*clip);
}

void SdlAudio::catchUp() {
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, SAMPLE_RATE>>;
    const Clock::time_point now = Clock::now();
    if (muted || deviceMissing)
        mixer.skip(std::chrono::duration_cast<Frames>(now - lastChange).count());
    // With the device running the callback has moved the mixer already, and only the time is
    // noted. It also serves to measure the silence before closing.
    lastChange = now;
}

void SdlAudio::keepDevice(const std::stop_token& stopping) {
    while (waitForSound(stopping))
        if (!playUntilSilence(stopping))
            waitForRetry(stopping);
    SDL_TLSCleanup(); // SDL frees its per-thread data by itself only on threads that it made
}

bool SdlAudio::waitForSound(const std::stop_token& stopping) {
    Lock lock(mutex);
    // A request to stop ends the wait as well, even with nothing audible, so the result asks about
    // the stop and not the sound.
    changed.wait(lock, stopping, [this] { return audible(); });
    return !stopping.stop_requested();
}

bool SdlAudio::playUntilSilence(const std::stop_token& stopping) {
    // Opening and closing wait for SDL's thread, which takes the mutex: neither may happen under the lock.
    const OpenDevice output(fillDevice, this);
    while (output.works()) {
        // Declared inside the loop, so that a return releases it before `output` closes the
        // device.
        Lock lock(mutex);
        sleep(lock, stopping, SILENCE_BEFORE_CLOSING);
        // The time counts from the last change, not from the end of the sound: after a sound
        // longer than five seconds, the device closes at the first check that finds silence.
        if (stopping.stop_requested() || (!audible() && Clock::now() - lastChange >= SILENCE_BEFORE_CLOSING))
            return true;
    }
    return false;
}

void SdlAudio::waitForRetry(const std::stop_token& stopping) {
    Lock lock(mutex);
    // Notes the time while `deviceMissing` is still false, so that the second call skips only what
    // passed during the pause.
    catchUp();
    deviceMissing = true;
    sleep(lock, stopping, pauseBeforeRetry);
    // The pauses are 1, 2, 4 minutes and so on; a later success does not reset them.
    pauseBeforeRetry *= 2;
    catchUp();
    deviceMissing = false;
}

void SdlAudio::sleep(Lock& lock, const std::stop_token& stopping, Clock::duration time) {
    // The condition is never true, so a notification does not cut the sleep short; only the time
    // or a stop does.
    changed.wait_for(lock, stopping, time, [] { return false; });
}

void SdlAudio::fillDevice(void* self, std::uint8_t* buffer, int size) {
    auto& audio = *static_cast<SdlAudio*>(self);
    const std::span frames(reinterpret_cast<StereoFrame*>(buffer),
                           static_cast<std::size_t>(size) / sizeof(StereoFrame));
    const Lock lock(audio.mutex);
    // The mixer stays where it is here, because `catchUp` moves a muted one by the clock. Mixing
    // as well would move it twice.
    if (audio.muted)
        std::ranges::fill(frames, StereoFrame{});
    else
        audio.mixer.mix(frames);
}

} // namespace brisfolk
