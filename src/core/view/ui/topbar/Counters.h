#pragma once

#include "core/utils/ResourcesTweenObject.h"
#include "core/view/ui/components/ExtTextField.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Timer.h"
#include "platform/tween/Ease.h"

namespace brisfolk {

/// A panel of the top bar: an icon, an amount that counts to its new value, and a second line.
class Counter : public Sprite {
public:
    /// In the bar's units.
    Point counterCenter() const { return position() + counter->bounds().center(); }

protected:
    Counter(std::unique_ptr<DisplayObject> background, std::string_view icon);

    /// The first value is shown at once.
    void countTo(double value, double seconds, Easing ease);
    virtual void draw() = 0;

    void setCounterText(const std::string& text);
    void setLineText(const std::string& text, bool negative = false);

    ResourcesTweenObject amount;
    DisplayObject* background;
    ExtTextField* counter;
    ExtTextField* line;
};

/// The cash, which rolls through each second's income, over that income.
class CashCounter : public Counter {
public:
    CashCounter();

    void start();
    void showIncome();
    void flash();

private:
    void onCash();
    void rollIncome();
    void draw() override;
};

/// The value of the shares held, over their change since they were bought. A small bar runs down to the next
/// change of prices.
class ShareCounter : public Counter {
public:
    ShareCounter();

    void start();

private:
    void refresh();
    void restartUpdateBar();
    void draw() override;

    DisplayObject* updateBar;
    Timer updateBarTimer{*this};
};

/// The gems. A tap offers more.
class GemCounter : public Counter {
public:
    GemCounter();

    void start();

private:
    void refresh();
    void draw() override;
};

} // namespace brisfolk
