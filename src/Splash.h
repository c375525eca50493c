#pragma once

#include "platform/display/Sprite.h"

#include <string>

namespace brisfolk {

class TextField;

/// What is shown, over everything, while the game starts: a background, the logo and a status line.
class Splash : public Sprite {
public:
    static constexpr Color STATUS_COLOR = 0xF9E55C;

    Splash();

    void setStatus(const std::string& msg);
    /// Flies the logo away, fades and removes itself.
    void leave();

private:
    DisplayObject* background;
    DisplayObject* logo;
    TextField* status;
};

} // namespace brisfolk
