/*
 * Plays the game at random and throws as soon as something looks wrong. Each act draws an action
 * by weight, performs it, lets the habitat deal with the services, then checks the game's state
 * and counts the places seen. All chance comes from one Dice, which the aim and the habitat share,
 * so the order of throws matters for repeating a run. Finishing proves that the town can still be
 * reached, drawn and reopened.
 */
#include "support/game/monkey/Monkey.h"

#include "core/DataCheck.h"
#include "core/view/map/Map.h"
#include "core/view/popups/Popup.h"
#include "core/view/screens/Screen.h"
#include "core/view/standins/StandInWindow.h"
#include "support/game/monkey/Vandal.h"

#include <cxxabi.h>

#include <algorithm>
#include <numeric>

namespace brisfolk {
namespace {

constexpr double SECOND = 1000;
constexpr double DAY = 86'400 * SECOND;
/// Far more than the longest way home needs: a bankruptcy, a photo and the introduction.
constexpr int MAX_STEPS_HOME = 300;

void require(bool holds, const std::string& fault) {
    if (!holds)
        throw std::runtime_error(fault);
}

std::string classOf(const DisplayObject& object) {
    // The demangled name is allocated with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = name.get();
    // Keeps what follows the last colon, so "brisfolk::Map" gives "Map". Without a colon, npos + 1
    // wraps to 0 and the whole name stays.
    return qualified.substr(qualified.rfind(':') + 1);
}

template <class Kind>
const Kind* containerOf(const DisplayObject* object) {
    // The search starts with the object itself and climbs to the root. If nothing matches, or the
    // object was null, the result is null.
    while (object && !dynamic_cast<const Kind*>(object))
        object = object->parent();
    return dynamic_cast<const Kind*>(object);
}

const DisplayObject* touchedInTheMiddle(Stage& stage) {
    return stage.hitTest({stage.stageWidth() / 2.0, stage.stageHeight() / 2.0});
}

/// What the record's own check lets pass, but no play should lead to.
void checkHoldings(const Data& data) {
    require(data.credits >= 0 && data.lotteries >= 0 && data.refills >= 0, "spent what it did not have");
    require(data.energy() >= 0, "worked without energy");
    require(std::ssize(data.workers) <= player().getTotalSlots() &&
                std::ssize(data.managers) <= data.managerSlot,
            "hired without a free desk");
    require(data.itemTop <= data.tops && data.itemMid <= data.mids && data.itemBot <= data.bots,
            "wears what it does not own");
}

} // namespace

Monkey::Monkey(std::uint64_t seed, bool vandal) : dice(seed), vandal(vandal) {}

const Monkey::Action& Monkey::chooseAction(Dice& dice) {
    static constexpr Action ACTIONS[] = {
        {"tap", 2400, &Monkey::tap},
        {"double tap", 320, &Monkey::doubleTap},
        {"hold", 100, &Monkey::hold},
        {"drag", 140, &Monkey::drag},
        {"swipe", 260, &Monkey::swipe},
        {"wander", 80, &Monkey::wander},
        {"wheel", 260, &Monkey::turnWheel},
        {"back", 60, &Monkey::pressBack},
        {"wait", 300, &Monkey::wait},
        {"pause", 30, &Monkey::pause},
        {"clock jump", 20, &Monkey::jumpClock},
        {"draw", 12, &Monkey::draw},
        {"go home", 14, &Monkey::goHome},
        {"reopen", 1, &Monkey::reopen},
        {"kill", 1, &Monkey::killAndReopen},
    };
    const auto addWeight = [](int sum, const Action& action) { return sum + action.weight; };
    // The weights add up to 3998, so a tap comes about 60% of the time and a reopening once in
    // 3998. The lot loses each weight in turn until it falls below zero: 2500 less 2400 is 100,
    // less 320 is negative, which picks the double tap. It starts below the sum, so some action is
    // always found.
    auto lot = static_cast<int>(dice.below(std::accumulate(ACTIONS, std::end(ACTIONS), 0, addWeight)));
    return *std::ranges::find_if(ACTIONS, [&](const Action& action) { return (lot -= action.weight) < 0; });
}

std::string_view Monkey::act() {
    // Its weight is 0 because it bypasses the lottery: a vandal kills the game once in 150 acts,
    // besides the rare draws from the table, so that the disk is often spoilt.
    static constexpr Action VANDALISM{"kill", 0, &Monkey::killAndReopen};
    const Action& action = vandal && dice.oneIn(150) ? VANDALISM : chooseAction(dice);
    (this->*action.perform)();
    _habitat.tend();
    check();
    notePlaces();
    ++_tally.actions[std::string(action.name)];
    return action.name;
}

void Monkey::finish() {
    goHome();
    draw();
    reopen();
    check();
}

void Monkey::tap() {
    app().tap(target());
    // Half of the time the next action comes before anything has moved.
    if (dice.oneIn(2))
        app().fastForward(dice.between(50, 700), 120);
}

void Monkey::doubleTap() {
    // The target is chosen once, so that every tap lands on the same point even if the first one
    // changes what is there. There are at least two taps, and a third one time in three.
    const Point at = target();
    do
        app().tap(at);
    while (dice.oneIn(3));
    app().tap(at);
}

void Monkey::hold() {
    app().press(target());
    app().fastForward(dice.magnitude(100, 3 * SECOND), 50);
    // Other things happen under a finger that is down.
    if (dice.oneIn(4))
        dice.oneIn(2) ? pressBack() : pause();
    app().release();
}

void Monkey::drag() {
    // The target has a statement of its own because C++ leaves the order of evaluating arguments
    // open, and another order would use the dice differently for the same seed. Swipe and
    // turnWheel do likewise.
    const Point from = target();
    app().drag(from, anywhere());
}

void Monkey::swipe() {
    const Point from = target();
    // A negative length swipes left or up, and the movement keeps to one axis.
    const double length = dice.between(-300, 300);
    app().swipe(from, from + (dice.oneIn(2) ? Point{length, 0} : Point{0, length}));
}

/// The pointer hovers, or the finger slides from control to control and perhaps out of the window.
void Monkey::wander() {
    const bool down = dice.oneIn(2);
    if (down)
        app().press(target());
    // There is always one move, and each is the last with a chance of one in three, so three on
    // average.
    do
        app().moveFinger(dice.oneIn(5) ? Point{-200, 3000} : target());
    while (!dice.oneIn(3));
    if (down)
        app().release();
}

void Monkey::turnWheel() {
    const Point at = anywhere();
    app().turnWheel(at, dice.between(-6, 10));
}

void Monkey::pressBack() {
    app().pressKey(dice.oneIn(10) ? Key::MENU : Key::BACK);
}

void Monkey::wait() {
    app().fastForward(dice.magnitude(200, 4 * SECOND), 150);
}

void Monkey::pause() {
    const double absence = dice.magnitude(20, 4 * DAY);
    app().loop.deactivate();
    app().fastForward(absence, std::ceil(absence / 3));
    app().loop.activate();
}

/// Time leaps with the window open, or somebody sets the machine's clock.
void Monkey::jumpClock() {
    const double leap = dice.magnitude(10 * SECOND, DAY);
    // One time in four only the wall clock shifts, forwards or backwards, and no game time passes.
    // Otherwise the game runs through the whole leap.
    if (dice.oneIn(4))
        app().time.wallClockAtStart += dice.oneIn(2) ? leap : -leap;
    else
        app().fastForward(leap, std::ceil(leap / 5));
}

void Monkey::draw() {
    app().renderer.render(app().stage);
}

/// Whatever covers the town must give way to the back key, to some tap or to time.
void Monkey::goHome() {
    for (int step = 0; !isHome(); ++step) {
        require(step < MAX_STEPS_HOME, "there is no way back to the running town");
        // The back key and a tap take turns, so a window that ignores one still meets the other.
        // Each step also lets services be answered and a second pass, for what only time can
        // close.
        step % 2 == 0 ? app().pressKey(Key::BACK) : app().tap(escapeRoute());
        _habitat.tend();
        app().fastForward(SECOND, 200);
    }
}

void Monkey::reopen() {
    app().quit();
    // The gems are copied after quitting, so what quitting itself does to them is included, and
    // before the restart, which replaces the whole game. A vandal may change the disk in between,
    // so its balance proves nothing.
    const int gems = player().data().credits;
    killAndReopen();
    require(vandal || player().data().credits >= gems, "gems were lost by closing the game");
}

void Monkey::killAndReopen() {
    // Now and then the machine's clock has been put back.
    const double seconds = dice.magnitude(1, 10 * DAY / SECOND);
    _habitat.restart(dice.oneIn(10) ? -seconds : seconds, [this](MemoryDisk& disk) {
        if (vandal)
            vandalise(disk, dice);
    });
    // A spoilt disk may well make the game warn as it starts. Those warnings are expected, and
    // check would throw on them; warnings from later play still count.
    if (vandal)
        app().system.warnings.clear();
}

Point Monkey::target() {
    const Point pixel = aim.choose(app().stage);
    // Aim works in device pixels but the harness takes game units: at a scale of 2, pixel (300,
    // 500) becomes (150, 250).
    return {pixel.x / app().scale(), pixel.y / app().scale()};
}

Point Monkey::escapeRoute() {
    const Point pixel = aim.escape(app().stage);
    return {pixel.x / app().scale(), pixel.y / app().scale()};
}

Point Monkey::anywhere() {
    // Already in game units, so there is nothing to divide by the scale.
    return {dice.between(0, GameContext::WIDTH), dice.between(0, GameContext::HEIGHT)};
}

bool Monkey::isHome() {
    // The touch in the middle must land on the map, so a popup covering it fails the test, as do
    // an open screen and a stopped timer.
    return containerOf<Map>(touchedInTheMiddle(app().stage)) && !shell().currentScreen() &&
           player().isTimerActive();
}

void Monkey::check() {
    // The first warning throws, for a vandal too.
    for (const std::string& warning : app().system.warnings)
        require(false, "the game warned: " + warning);
    // A vandal's values may stand at the very edge of their ranges, where any play steps over it.
    if (vandal)
        return;
    checkHoldings(player().data());
    // The record is examined only when its "_v" has changed since the last look, so acts that
    // leave it alone cost nothing.
    if (const Json& record = Quibro::data().getData(); record.at("_v") != checkedSave) {
        checkedSave = record.at("_v");
        // The condition stands outside require because the message would otherwise be built, with
        // a dump of the whole record, for sound records as well.
        if (!isSoundRecord(record))
            require(false, "the record is unsound: " + record.dump());
    }
}

void Monkey::notePlaces() {
    const DisplayObject* touched = touchedInTheMiddle(app().stage);
    const Screen* screen = shell().currentScreen();
    const Section* page = screen ? screen->getSections().at(screen->getSectionsIndex()) : nullptr;
    // One act can count several places, such as a page and the popup above it; null entries are
    // skipped. The list's type is spelled out because pointers to different classes would not
    // deduce a common one.
    for (const DisplayObject* place : std::initializer_list<const DisplayObject*>{
             page, containerOf<Map>(touched), containerOf<Popup>(touched),
             containerOf<StandInWindow>(touched)})
        if (place)
            ++_tally.places[classOf(*place)];
}

} // namespace brisfolk
