#pragma once

#include "platform/display/Sprite.h"
#include "platform/runtime/Timer.h"

#include <string>

namespace brisfolk {

class ExtImage;
class ExtTextField;
class QuadSection;

/// The badge beside a building, with its origin at its centre: a countdown, or the player's place in the
/// ranking with the gap to the next. It takes no touches.
class BuildingCounter : public Sprite {
public:
    enum class Type { TIME, BANKRUPT, POSITION };

    explicit BuildingCounter(Type type = Type::TIME);

    /// For a countdown.
    void setBgTexture(Type type);
    /// Both show a negative value in red.
    void setTime(double seconds);
    void setCash(double dollars);

    /// For the ranking: the medal, and the ring round it, which empties from `1 - perc` in that many seconds.
    void setPlace(int place);
    void setProgress(double perc, double seconds);

private:
    void addMedal();
    void show(const std::string& value, Color color);

    ExtImage* bg;
    ExtTextField* text;
    QuadSection* ring = nullptr;
    ExtImage* medal = nullptr;
    ExtTextField* placeText = nullptr;
    Timer ringStep{*this};
};

} // namespace brisfolk
