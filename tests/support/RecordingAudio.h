#pragma once

#include "platform/audio/Audio.h"

#include <optional>
#include <string>
#include <vector>

namespace brisfolk {

/// A loudspeaker that only writes down what it was asked. Sounds go by the names of their files.
class RecordingAudio : public Audio {
public:
    struct Playing {
        std::string sound;
        double volume = 1;
        int plays = 1;
        bool stopped = false;
        std::optional<double> fadeSeconds = std::nullopt;
    };

    Channel play(std::string_view sound, double volume, int plays) override;
    void stop(Channel channel) override;
    void fadeOut(Channel channel, double seconds) override;
    void setMuted(bool value) override { muted = value; }

    /// The sounds started since the last call, oldest first.
    std::vector<std::string> takePlayed();
    /// How often a sound has been started since the last `forget`.
    int timesPlayed(std::string_view sound) const;
    /// Lets go of the log, for a long run. What is asked later of a channel from before is passed over.
    void forget();

    std::vector<Playing> log;
    bool muted = false;

private:
    /// Null for a channel from before the last `forget`.
    Playing* playingOn(Channel channel);

    std::size_t taken = 0;
    std::size_t forgotten = 0;
};

} // namespace brisfolk
