/*
 * Shows, on a dim panel at the bottom of the stage, the frames drawn since the last reading and
 * the application's draw calls. A timer refreshes the text every 1000 ms.
 */
#include "DisplayStats.h"

#include "core/data/TextFormats.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Application.h"

namespace brisfolk {
namespace {

constexpr double WIDTH = 64;
constexpr double HEIGHT = 30;

} // namespace

DisplayStats::DisplayStats(const Stage& stage) {
    add<Quad>(WIDTH, HEIGHT, BLACK).setAlpha(0.7);
    readout = &add<TextField>(
        TextFormat{.font = TextFormats::FONT_DEFAULT, .size = 11, .color = WHITE, .align = Align::LEFT},
        WIDTH - 4, HEIGHT);
    readout->setX(4);
    setScale(stage.stageWidth() > 600 ? 3 : 1);
    setY(stage.stageHeight() - height());
    setTouchable(false);
    timer.repeat(1000, [this] { refresh(); });
}

void DisplayStats::refresh() {
    // framesDrawn is a running total, so the last one is kept and subtracted: 360 after 300 gives
    // 60. The first reading subtracts 0 and so counts everything drawn until then.
    const int frames = application().framesDrawn - std::exchange(framesBefore, application().framesDrawn);
    readout->setText("frames " + std::to_string(frames) + "\ndraws " +
                     std::to_string(application().drawCalls));
}

} // namespace brisfolk
