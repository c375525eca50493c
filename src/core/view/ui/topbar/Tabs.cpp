/*
 * Lays out a screen's section titles in a centred row, with a marker below them, a padlock beside
 * each locked one and a touch area around each. A touch only asks the screen to scroll; the
 * screen's events then slide the marker and set the titles' opacity. Titles, sections and touch
 * areas share one index, so their order must stay the same. An unlock puts a spotlight on its tab,
 * which the next change of section takes away.
 */
#include "core/view/ui/topbar/Tabs.h"

#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/data/Textures.h"
#include "core/managers/Sounds.h"
#include "core/utils/TextCase.h"
#include "core/view/Shell.h"
#include "core/view/popups/GenericPopup.h"
#include "core/view/screens/Screen.h"
#include "core/view/ui/components/ExtImage.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Arithmetic.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace brisfolk {
namespace {

/// The titles are centred in the room left of the close button, and shrink if they would come too near it.
constexpr double ROOM = 450;
// Covers the gaps too: three titles have two gaps of 30, which leaves 330 for the text.
constexpr double MAX_ROW_WIDTH = 390;
constexpr double GAP = 30;
constexpr double MARKER_HEIGHT = 4;
constexpr double INACTIVE_ALPHA = 0.25;
constexpr double PADLOCK_GAP = 9;

double widthOf(const std::vector<ExtTextField*>& titles) {
    double width = 0;
    for (const ExtTextField* title : titles)
        width += title->width();
    return width;
}

} // namespace

Tabs::Tabs(Screen& screen) : screen(screen), marker(&add<Quad>(0, MARKER_HEIGHT, Style::COLOR_ACTIVE)) {
    marker->setY(HEIGHT - MARKER_HEIGHT);
    addTitles();
    int current = 0;
    for (int index = 0; index < std::ssize(titles); ++index) {
        const Section& section = *screen.getSections()[index];
        // With no active section the first title is taken, and with several the last.
        if (section.active())
            current = index;
        titles[index]->setAlpha(0);
        // Each title starts a thirtieth of a second after the one before it: the third waits 0.3 +
        // 2 / 30, about 0.37 seconds.
        tween(*titles[index], 0.3, {.alpha = section.active() ? 1 : INACTIVE_ALPHA},
              {.delay = 0.3 + index / 30.0});
        if (section.isLocked())
            addPadlock(index);
        addTouchArea(index);
    }
    moveMarker(current);
    if (current != 0)
        screen.moveToSection(current);

    // Listening starts after the move above, so a change reported during that move cannot reach
    // onSectionChanged, which would kill the fade-ins just started.
    addListener(screen, NavEvent::SECTION_CHANGED, &Tabs::onSectionChanged);
    addListener(screen, NavEvent::SCROLL_SECTIONS, &Tabs::moveMarker);
}

void Tabs::addTitles() {
    for (const Section* section : screen.getSections()) {
        titles.push_back(&add<ExtTextField>("BMDC", 0, HEIGHT));
        titles.back()->setText(upperCaseFirst(section->title()));
    }
    const double gaps = GAP * (static_cast<double>(titles.size()) - 1);
    // Only the titles shrink, not the gaps. Three titles of 140 make 420 where 330 is free, so
    // each is fitted to 110.
    if (const double shrink = (MAX_ROW_WIDTH - gaps) / widthOf(titles); shrink < 1)
        for (ExtTextField* title : titles)
            title->fitWidth(title->width() * shrink);

    // The widths are summed again because they may have shrunk: with 330 of text and 60 of gaps
    // the row starts at (450 - 390) / 2 = 30.
    double x = toInt32((ROOM - widthOf(titles) - gaps) / 2);
    for (ExtTextField* title : titles) {
        title->setX(x);
        x += title->width() + GAP;
    }
}

void Tabs::addTouchArea(int index) {
    // Half a gap on either side makes neighbours meet without overlapping: a title from 100 to 200
    // gets the area from 85 to 215, where the next one begins.
    auto& area = add<Quad>(titles[index]->width() + GAP, HEIGHT);
    area.setX(titles[index]->x() - GAP / 2);
    area.setAlpha(0);
    addListener(area, InputEvent::TOUCH, [this, index](const Touch& touch) { onTabTouch(index, touch); });
}

void Tabs::addPadlock(int index) {
    auto& padlock = add<ExtImage>(Textures::PADLOCK, true, true);
    padlock.setScale(0.5);
    padlock.setPosition(titles[index]->bounds().right() + PADLOCK_GAP + padlock.width() / 2, HEIGHT / 2.0);
    padlock.addListener(*screen.getSections()[index], Section::UNLOCKED, [this, index, &padlock] {
        padlock.removeFromParent();
        onUnlocked(index);
    });
}

// An available section answers as the finger lands, a locked one when it lifts, and then only if
// it has an explanation to show.
void Tabs::onTabTouch(int index, const Touch& touch) {
    if (screen.isSectionAvailable(index)) {
        if (touch.phase != TouchPhase::BEGAN)
            return;
        screen.scrollToSection(index);
        Sounds::playJingle(Sounds::CLICK);
    } else if (touch.phase == TouchPhase::ENDED) {
        if (const std::string text = screen.getSections()[index]->lockExplanation(); !text.empty())
            GenericPopup::explain(titles[index]->text(), text);
    }
}

void Tabs::onSectionChanged(int index) {
    for (ExtTextField* title : titles) {
        // A fade-in or blink still running would overwrite the opacity set here.
        killTweensOf(*title);
        title->setAlpha(title == titles[index] ? 1 : INACTIVE_ALPHA);
    }
    moveMarker(index);
    // Reading the flag also clears it, so one unlock removes the mark once and later changes of
    // section leave the shell's marks alone.
    if (std::exchange(sectionUnlocked, false))
        shell().removeMark();
}

void Tabs::onUnlocked(int index) {
    ExtTextField& title = *titles[index];
    shell().markElement({.target = parent()->position() + center(index),
                         .radius = toInt32(title.width() + GAP),
                         .text = Texts::INSTRUCTION_UNLOCK_SUCCESS});
    killTweensOf(title);
    title.setAlpha(INACTIVE_ALPHA);
    tween(title, 0.2, {.alpha = 1}, {.ease = Ease::sineOut, .repeat = 5, .yoyo = true});
    sectionUnlocked = true;
}

void Tabs::moveMarker(double scrollPosition) {
    if (titles.empty())
        return;
    const int last = static_cast<int>(titles.size()) - 1;
    const int index = std::clamp(toInt32(scrollPosition), 0, last);
    const ExtTextField& from = *titles[index];
    // At the last title both ends are the same one, so scrolling further leaves the marker where
    // it is.
    const ExtTextField& to = *titles[std::min(index + 1, last)];
    const double share = scrollPosition - index;
    // The line starts a unit in from the title's left end.
    marker->setX(std::lerp(from.x(), to.x(), share) + 1);
    marker->setWidth(std::lerp(from.width(), to.width(), share));
}

} // namespace brisfolk
