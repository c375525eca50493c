/*
 * Passes what the progress manager asks of the views on to the shell and its top bar. No state is
 * kept here: `shell()` is asked afresh at each call, so nothing has to be rebound when a restart
 * replaces the root view.
 */
#include "core/shell/ShellProgressViews.h"

#include "core/data/Texts.h"
#include "core/view/Shell.h"
#include "core/view/popups/GenericPopup.h"
#include "core/view/screens/Screen.h"
#include "core/view/ui/TopBar.h"

namespace brisfolk {

EventDispatcher& ShellProgressViews::mapEvents() {
    return shell().mapEvents();
}

// The top bar is itself the dispatcher, so it is returned as one.
EventDispatcher& ShellProgressViews::topBarEvents() {
    return shell().topBar();
}

// Answers NONE while no screen is open, so that callers need no null check.
BuildingId ShellProgressViews::openBuilding() const {
    const Screen* screen = shell().currentScreen();
    return screen ? screen->building() : BuildingId::NONE;
}

// Falls back to 0 without a screen. Whether one is open is told by `openBuilding`, not by this
// number.
int ShellProgressViews::openSection() const {
    const Screen* screen = shell().currentScreen();
    return screen ? screen->getSectionsIndex() : 0;
}

Point ShellProgressViews::getCloseScreenButtonCoords() const {
    return shell().topBar().getCloseScreenButtonCoords();
}

Point ShellProgressViews::getStockIndicatorCoords() const {
    return shell().topBar().getStockIndicatorCoords();
}

Point ShellProgressViews::getSectionButtonCoords(int index) const {
    return shell().topBar().getSectionButtonCoords(index);
}

Point ShellProgressViews::getAvatarButtonCoords() const {
    return shell().topBar().getAvatarButtonCoords();
}

void ShellProgressViews::markElement(const Mark& mark) {
    shell().markElement(mark);
}

void ShellProgressViews::removeMark() {
    shell().removeMark();
}

bool ShellProgressViews::hasMark() const {
    return shell().hasMark();
}

void ShellProgressViews::showTutorialFinished(std::function<void()> onContinue) {
    shell().showPopup<GenericPopup>(Texts::POPUP_TITLE_CONGRATULATIONS, Texts::INSTRUCTION_FINISHED_TUTORIAL,
                                    Texts::BUTTON_CONTINUE, std::move(onContinue));
}

// `offerNewCareer` takes an optional age. From here it always holds a value, even for an age of 0.
void ShellProgressViews::showGameOver(double bankruptcyAge) {
    shell().offerNewCareer(bankruptcyAge);
}

} // namespace brisfolk
