#pragma once

#include <string_view>

namespace brisfolk {

/// The loudspeaker: it plays any number of the embedded sounds at once. Where nothing can be heard, every
/// call is still accepted.
class Audio {
public:
    /// One playing of a sound. It is never reused, so stopping one that has ended does nothing.
    enum class Channel { NONE };

    virtual ~Audio() = default;

    /// Starts assets/sounds/<sound>.ogg, `plays` times in a row without a gap, at a volume from 0 to 1.
    virtual Channel play(std::string_view sound, double volume, int plays) = 0;
    virtual void stop(Channel channel) = 0;
    /// Lowers the channel's volume to 0 over that time, then stops it.
    virtual void fadeOut(Channel channel, double seconds) = 0;
    /// Muted sounds run on unheard.
    virtual void setMuted(bool muted) = 0;
};

} // namespace brisfolk
