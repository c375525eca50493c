/*
 * Turns the display tree into a point to touch. Both ways of choosing gather the visible,
 * touchable objects, draw from them at random and test a random spot on each with the stage's own
 * hit test. The usual way also compares how often each kind of object was chosen before, a count
 * that lasts as long as the Aim. If no object offers a spot, a blind point on the screen is used.
 */
#include "support/game/monkey/Aim.h"

#include "core/view/popups/ScratchField.h"
#include "core/view/ui/components/ClickDispatcher.h"
#include "platform/controls/Button.h"

#include <typeinfo>

namespace brisfolk {
namespace {

/// How many reachable objects are compared for one touch.
constexpr int SHORTLIST = 3;

struct Touchables {
    std::vector<DisplayObject*> controls;
    /// Pictures and texts, some of which answer too.
    std::vector<DisplayObject*> others;
};

bool isControl(const DisplayObject& object) {
    // An object that is visible and touchable yet fully transparent counts as a control.
    const bool touchArea = object.alpha() == 0;
    return touchArea || dynamic_cast<const Button*>(&object) ||
           dynamic_cast<const ClickDispatcher*>(&object) || dynamic_cast<const ScratchField*>(&object);
}

void gather(DisplayObject& object, Touchables& found) {
    // A hidden or untouchable object takes its whole subtree with it, as the walk does not go
    // below it.
    if (!object.visible() || !object.touchable())
        return;
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (isControl(object))
        found.controls.push_back(&object);
    else if (!sprite)
        found.others.push_back(&object);
    if (sprite)
        for (const auto& child : sprite->children())
            gather(*child, found);
}

/// The same for objects of one class in containers of the same classes, unless their labels differ.
std::size_t kindOf(const DisplayObject& object) {
    const auto* button = dynamic_cast<const Button*>(&object);
    std::string kind = button ? button->text() : "";
    // Dropping digits and signs makes "Buy 5" and "Buy 12" one kind, so a changing price or count
    // does not look like something new.
    std::erase_if(kind, [](unsigned char letter) { return !std::isalpha(letter); });
    for (const DisplayObject* level = &object; level; level = level->parent())
        kind += typeid(*level).name();
    return std::hash<std::string>{}(kind);
}

Rect screenOf(const Stage& stage) {
    return {0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
}

Point spotIn(const Rect& area, Dice& dice) {
    return {area.x + dice.between(0, area.width), area.y + dice.between(0, area.height)};
}

} // namespace

Point Aim::choose(Stage& stage) {
    // About 5% of touches are blind, 16% go to pictures and texts, and 79% to controls.
    if (!dice.oneIn(20)) {
        Touchables found;
        gather(stage, found);
        if (const auto spot = leastTried(stage, dice.oneIn(6) ? found.others : found.controls))
            return *spot;
    }
    return spotIn(screenOf(stage), dice);
}

Point Aim::escape(Stage& stage) {
    Touchables found;
    gather(stage, found);
    while (!found.controls.empty()) {
        // Moving the pick to the back lets pop_back remove it cheaply, so no control is tried
        // twice and the loop must end.
        std::swap(dice.pick(found.controls), found.controls.back());
        if (const auto spot = reachableSpot(stage, *found.controls.back()))
            return *spot;
        found.controls.pop_back();
    }
    return spotIn(screenOf(stage), dice);
}

std::optional<Point> Aim::leastTried(Stage& stage, std::vector<DisplayObject*> objects) {
    std::optional<Point> best;
    int* fewestTries = nullptr;
    // Only reachable objects count towards the shortlist; the others are dropped and the draw goes
    // on. The list is a copy, so shuffling and emptying it does not touch the caller's.
    for (int listed = 0; listed < SHORTLIST && !objects.empty(); objects.pop_back()) {
        std::swap(dice.pick(objects), objects.back());
        const auto spot = reachableSpot(stage, *objects.back());
        if (!spot)
            continue;
        ++listed;
        // A new kind starts at 0 tries. The pointer stays valid because a std::map does not move
        // its entries when others are added. A tie keeps the earlier draw: with tries of 4, 0 and
        // 0 the second object wins, and its count becomes 1.
        if (int& tries = triesByKind[kindOf(*objects.back())]; !fewestTries || tries < *fewestTries) {
            fewestTries = &tries;
            best = spot;
        }
    }
    if (fewestTries)
        ++*fewestTries;
    return best;
}

std::optional<Point> Aim::reachableSpot(Stage& stage, const DisplayObject& object) {
    const Rect area = object.globalTransform().apply(object.localBounds()).intersected(screenOf(stage));
    if (area.empty())
        return std::nullopt;
    // Just one spot is tested, so a partly covered object may be refused now and accepted on
    // another call.
    const Point spot = spotIn(area, dice);
    const DisplayObject* hit = stage.hitTest(spot);
    return hit && object.contains(*hit) ? std::optional(spot) : std::nullopt;
}

} // namespace brisfolk
