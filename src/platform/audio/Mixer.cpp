/*
 * Keeps a list of playing voices and adds their frames into the output, each at its own volume.
 * Mixing and skipping advance all voices by the same number of frames and drop those that have
 * reached their end. A fade works by moving that end, so it needs no separate clean-up.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace brisfolk {

// Falls in a straight line to 0 at `end`: in a fade from frame 1000 to 5000, frame 2000 has three
// quarters of the volume. A fade of no length never divides by zero here, as `add` has no frame
// left to ask about.
float Mixer::Voice::volumeAt(std::int64_t frame) const {
    if (!fadeStart)
        return volume;
    return volume * static_cast<float>(end - frame) / static_cast<float>(end - *fadeStart);
}

Audio::Channel Mixer::play(std::shared_ptr<Clip> clip, double volume, int plays) {
    // Counting starts at 1, which keeps 0 for NONE.
    const Audio::Channel channel{++channelsUsed};
    const std::int64_t end = clip->length() * plays;
    voices.push_back({channel, std::move(clip), static_cast<float>(volume), end});
    return channel;
}

void Mixer::stop(Audio::Channel channel) {
    std::erase_if(voices, [channel](const Voice& voice) { return voice.channel == channel; });
}

void Mixer::fadeOut(Audio::Channel channel, double seconds) {
    const auto voice = std::ranges::find(voices, channel, &Voice::channel);
    if (voice == voices.end() || voice->fadeStart)
        return;
    voice->fadeStart = voice->position;
    // A fade never prolongs a voice. Half a second is 22050 frames, but with 10000 left to play
    // the volume reaches 0 after those 10000.
    voice->end = std::min<std::int64_t>(voice->end, voice->position + std::llround(seconds * SAMPLE_RATE));
}

void Mixer::mix(std::span<StereoFrame> output) {
    std::ranges::fill(output, StereoFrame{});
    for (const Voice& voice : voices)
        add(voice, output);
    // Clamped only after the whole sum, so that loud voices of opposite sign can still cancel out.
    for (StereoFrame& frame : output)
        frame = {std::clamp(frame.left, -1.0F, 1.0F), std::clamp(frame.right, -1.0F, 1.0F)};
    skip(std::ssize(output));
}

void Mixer::skip(std::int64_t frames) {
    for (Voice& voice : voices)
        voice.position += frames;
    std::erase_if(voices, [](const Voice& voice) { return voice.position >= voice.end; });
}

void Mixer::add(const Voice& voice, std::span<StereoFrame> output) {
    const std::int64_t length = voice.clip->length();
    const std::int64_t end = std::min(voice.end, voice.position + std::ssize(output));
    auto target = output.begin();
    for (std::int64_t position = voice.position; position < end;) {
        const std::int64_t inClip = position % length;
        // Each piece stops where the clip starts over: for a clip of 100 frames, 80 frames from
        // position 250 are read as 50 to 99 and then 0 to 29.
        scratch.resize(static_cast<std::size_t>(std::min(end - position, length - inClip)));
        voice.clip->read(inClip, scratch);
        for (const StereoFrame& frame : scratch) {
            const float volume = voice.volumeAt(position++);
            target->left += frame.left * volume;
            target->right += frame.right * volume;
            ++target;
        }
    }
}

} // namespace brisfolk
