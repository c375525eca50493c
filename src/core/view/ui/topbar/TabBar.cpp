/*
 * Shows the tabs of a screen beside a close button. show builds new tabs for the screen it is
 * given, and passes that screen's section changes on through the bar given at construction, so a
 * listener needs to know the bar and not the screen.
 */
#include "core/view/ui/topbar/TabBar.h"

#include "core/data/Textures.h"
#include "core/view/Shell.h"
#include "core/view/screens/Screen.h"
#include "core/view/ui/components/ExtButton.h"
#include "core/view/ui/topbar/Tabs.h"
#include "platform/display/Quad.h"

namespace brisfolk {

TabBar::TabBar(EventDispatcher& bar) : bar(bar) {
    add<Quad>(GameContext::WIDTH, Tabs::HEIGHT);
    auto& button = add<ExtButton>(Textures::BUTTON_CLOSE);
    button.disableDefaultSound();
    button.setPosition(GameContext::WIDTH - button.width(), (Tabs::HEIGHT - button.height()) / 2);
    addListener(button, Button::TRIGGERED, [] { shell().closeScreen(); });
    closeBtn = &button;
    setVisible(false);
}

void TabBar::show(Screen& screen) {
    // Takes away the tabs of the screen before, which would otherwise stay beneath the new ones.
    hide();
    setVisible(true);
    tabs = add<Tabs>(screen);
    // The new tabs were added last and would lie over the button.
    bringToFront(*closeBtn);
    tabs->addListener(screen, NavEvent::SECTION_CHANGED,
                      [this](int index) { bar.dispatchEvent(NavEvent::SECTION_CHANGED, index); });
}

void TabBar::hide() {
    setVisible(false);
    if (tabs)
        tabs->removeFromParent();
}

Point TabBar::closeButtonCenter() const {
    return position() + closeBtn->bounds().center();
}

Point TabBar::tabCenter(int index) const {
    // Without tabs the answer falls back to the bar's own place.
    return tabs ? position() + tabs->center(index) : position();
}

} // namespace brisfolk
