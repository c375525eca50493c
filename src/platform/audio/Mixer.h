#pragma once

#include "platform/audio/Audio.h"
#include "platform/audio/Clip.h"

#include <memory>
#include <optional>
#include <vector>

namespace brisfolk {

/// Adds up the clips that are playing, with their volumes, repeats and fades. Its time moves only through
/// `mix` and `skip`, and it takes no lock: both are its owner's business.
class Mixer {
public:
    Audio::Channel play(std::shared_ptr<Clip> clip, double volume, int plays);
    void stop(Audio::Channel channel);
    void fadeOut(Audio::Channel channel, double seconds);
    bool playing() const { return !voices.empty(); }

    /// Overwrites `output` with the next frames.
    void mix(std::span<StereoFrame> output);
    /// Lets frames go by without reading them.
    void skip(std::int64_t frames);

private:
    /// Positions count frames from the start of the first play, through the repeats.
    struct Voice {
        Audio::Channel channel;
        std::shared_ptr<Clip> clip;
        float volume;
        std::int64_t end;
        std::int64_t position = 0;
        std::optional<std::int64_t> fadeStart = std::nullopt;

        float volumeAt(std::int64_t frame) const;
    };

    void add(const Voice& voice, std::span<StereoFrame> output);

    std::vector<Voice> voices;
    std::vector<StereoFrame> scratch;
    int channelsUsed = 0;
};

} // namespace brisfolk
