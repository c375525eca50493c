#pragma once

#include "platform/display/Stage.h"
#include "platform/services/local/StandInScreens.h"

namespace brisfolk {

class ExtTextField;

/// A window of a stand-in service: a white card over a shade that covers the whole game and takes its touches
/// and keys. It lies on the stage itself, above the root, so it outlasts a restart. The back key answers no.
class StandInWindow : public Sprite {
protected:
    StandInWindow(Stage& stage, double shadeAlpha, StandInScreens::Answer answer);

    /// A charcoal bar across the top of the card, with a yellow tag that says what this is not.
    void addHeader(const std::string& title, const std::string& tag);
    ExtTextField& addText(std::string_view format, const std::string& text, Point at, double width);
    /// Closes the window with `outcome`. A yes is yellow and a no is grey.
    void addButton(const std::string& label, Point at, bool outcome);
    /// Gives the card its height, and slides it up from below the canvas to `y`.
    void open(double height, double y);
    /// Answers, once, and slides away.
    void close(bool outcome);

    Sprite& card() const { return *_card; }

    static constexpr double HEADER_HEIGHT = 64;
    static constexpr double MARGIN = 16;
    static constexpr double BUTTON_WIDTH = 220;

private:
    StandInScreens::Answer answer;
    DisplayObject* shade;
    Sprite* _card;
    DisplayObject* paper;
    double shadeAlpha;
};

} // namespace brisfolk
