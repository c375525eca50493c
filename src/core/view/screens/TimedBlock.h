#pragma once

#include "core/managers/Wait.h"
#include "core/view/screens/Block.h"
#include "platform/runtime/Timer.h"

namespace brisfolk {

/// The row of something that takes time, a course or a research. While it runs the row counts down, sells an
/// early finish and offers an advert that shortens the wait. In every other state the subclass says how the
/// row looks and what a tap does.
class TimedBlock : public Block {
protected:
    /// The row while its wait is not running.
    struct Look {
        std::string label;
        std::string description;
        bool enabled = false;
        /// Dims the button and puts the help icon on it: a tap will explain what stands in the way.
        bool heldBack = false;
        bool fullBar = false;
    };

    /// `duration` is the whole wait, in seconds.
    TimedBlock(const Wait& wait, int duration, Sprite& container)
        : Block(container), wait(wait), duration(duration) {}

    /// The description is the one that the row's height is made for.
    void prepareView(const std::string& title, const std::string& description);
    void showLook(const Look& look);
    /// Goes on until the next `showLook`.
    void showCountdown();

    /// A tap on the button while the wait is not running.
    virtual void onAction() = 0;

private:
    void onProceedBtn() final;
    void finishNow();

    void onCountdown();
    void showTimeLeft(double left);
    void stopCountdown();
    void setPrice(const Wait::Price& price);

    void addAdButton();
    void removeAdButton();
    void moveProceedBtn(double rightEdge);

    const Wait& wait;
    int duration;
    bool running = false;
    Timer countdown{*this};
    ExtButton* watchAdBtn = nullptr;
};

} // namespace brisfolk
