/*
 * Finds the objects that pass a test and show at one probed spot at least. A single walk goes from
 * the topmost child down, so when an object is tested, `covers` already holds the solid quads
 * above it. Each candidate is probed at up to 25 spots of its area on the screen, and the first
 * that is neither masked nor covered is reported.
 */
#include "support/Sightings.h"

#include "platform/display/Quad.h"

#include <algorithm>
#include <typeinfo>

namespace brisfolk {
namespace {

/// Where across an object it is looked for, the middle first.
constexpr double SHARES[] = {0.5, 0.25, 0.75, 0.05, 0.95};

bool masksAdmit(const DisplayObject& object, Point spot) {
    // The spot is in stage coordinates and is converted anew for each ancestor, since a mask at
    // any level can cut it off.
    return object.maskAdmits(object.globalToLocal(spot)) &&
           (!object.parent() || masksAdmit(*object.parent(), spot));
}

bool showsAt(const DisplayObject& object, Point spot) {
    return object.localBounds().contains(object.globalToLocal(spot)) && masksAdmit(object, spot);
}

/// Walks the display list from the top down, remembering the solid quads that it has passed.
class Search {
public:
    Search(const Stage& stage, const ObjectTest& wanted)
        : screen{0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())},
          wanted(wanted) {}

    void visit(DisplayObject& object, bool solid) {
        if (!object.visible() || object.alpha() == 0)
            return;
        solid = solid && object.alpha() == 1 && object.blendMode() == BlendMode::NORMAL;
        // A container comes before its children, whose quads are its own face and do not hide it.
        if (wanted(object))
            if (const auto spot = visibleSpot(object))
                found.push_back({&object, *spot});
        // Later children are drawn over earlier ones, so going backwards records a cover before
        // the objects that it hides.
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
            for (auto child = sprite->children().rbegin(); child != sprite->children().rend(); ++child)
                visit(**child, solid);
        else if (solid && typeid(object) == typeid(Quad))
            covers.push_back(&object);
    }

    std::vector<Sighting> found;

private:
    std::optional<Point> visibleSpot(const DisplayObject& object) const {
        const Rect area = object.globalTransform().apply(object.localBounds()).intersected(screen);
        if (area.empty())
            return std::nullopt;
        // In an area of 100 by 40 at the origin, the probes start with (50, 20), (25, 20) and (75,
        // 20).
        for (const double down : SHARES)
            for (const double across : SHARES)
                if (const Point spot{area.x + area.width * across, area.y + area.height * down};
                    showsAt(object, spot) && !covered(spot))
                    return spot;
        return std::nullopt;
    }

    bool covered(Point spot) const {
        return std::ranges::any_of(covers,
                                   [spot](const DisplayObject* cover) { return showsAt(*cover, spot); });
    }

    Rect screen;
    // Refers to the caller's test, so a search must not outlive it.
    const ObjectTest& wanted;
    std::vector<const DisplayObject*> covers;
};

} // namespace

std::vector<Sighting> sightings(Stage& stage, const ObjectTest& wanted) {
    Search search(stage, wanted);
    search.visit(stage, true);
    return std::move(search.found);
}

} // namespace brisfolk
