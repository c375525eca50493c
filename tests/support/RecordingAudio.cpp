/*
 * Logs each play and finds it again by its channel number. Numbers go on counting through forget,
 * so an old channel is never mistaken for a newer sound.
 */
#include "support/RecordingAudio.h"

#include <algorithm>

namespace brisfolk {

Audio::Channel RecordingAudio::play(std::string_view sound, double volume, int plays) {
    log.push_back({std::string(sound), volume, plays});
    // Counted from 1: after three forgotten plays the next one gets 4.
    return Channel{static_cast<int>(forgotten + log.size())};
}

void RecordingAudio::stop(Channel channel) {
    if (Playing* playing = playingOn(channel))
        playing->stopped = true;
}

void RecordingAudio::fadeOut(Channel channel, double seconds) {
    if (Playing* playing = playingOn(channel))
        playing->fadeSeconds = seconds;
}

std::vector<std::string> RecordingAudio::takePlayed() {
    std::vector<std::string> sounds;
    for (; taken < log.size(); ++taken)
        sounds.push_back(log[taken].sound);
    return sounds;
}

int RecordingAudio::timesPlayed(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(log, sound, &Playing::sound));
}

void RecordingAudio::forget() {
    forgotten += log.size();
    log.clear();
    // This is an index into the log, so it has to start over with it; sounds not yet taken are
    // lost.
    taken = 0;
}

RecordingAudio::Playing* RecordingAudio::playingOn(Channel channel) {
    if (channel == Channel::NONE || static_cast<std::size_t>(channel) <= forgotten)
        return nullptr;
    // Channel 4 with three forgotten is entry 0. A number not yet handed out makes at throw.
    return &log.at(static_cast<std::size_t>(channel) - forgotten - 1);
}

} // namespace brisfolk
