/*
 * Checks how rows share one container: a row adds its members to the sprite it was built on, which
 * stacks them by rank, while the row still places, measures, fades and hides them as its own.
 * Member positions are given relative to the row and read back as container coordinates, summed
 * through nested groups. Small template squares stand in for each rank, and the order is read from
 * the container's child list, bottom first.
 */
#include "core/utils/DisplayObjectGroup.h"

#include "core/utils/StackingRank.h"
#include "platform/display/Quad.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace brisfolk {
namespace {

using ::testing::ElementsAre;

/// A square that stands for a kind of member. Two kinds with no rank differ by their tag.
template <int RANK, int TAG = 0>
class Kind : public Quad {
public:
    Kind() : Quad(10, 10) {}
    int stackingRank() const override { return RANK; }
};

using Button = Kind<StackingRank::BUTTON>;
using Text = Kind<StackingRank::TEXT>;
using Spacer = Kind<StackingRank::SPACER>;
using Odd = Kind<StackingRank::UNRANKED, 1>;
using Other = Kind<StackingRank::UNRANKED, 2>;

class Row : public DisplayObjectGroup {
public:
    using DisplayObjectGroup::addGroup, DisplayObjectGroup::DisplayObjectGroup,
        DisplayObjectGroup::removeChild;

    /// Places it relative to the row, as the rows of the screens do.
    template <class T, class... Args>
    T& put(Point at, Args&&... args) {
        // The position is set before the child joins, so it counts as relative to the row. Put at
        // {4, 2} in a group at y 18, a child ends at {4, 20} in the container.
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        child->setPosition(at);
        return addChild(std::move(child));
    }
    template <class T>
    T& put() {
        return put<T>({});
    }
};

std::vector<const DisplayObject*> order(const Sprite& container) {
    std::vector<const DisplayObject*> children;
    for (const auto& child : container.children())
        children.push_back(child.get());
    return children;
}

class DisplayObjectGroupTest : public RuntimeTest {
protected:
    Sprite page;
};

TEST_F(DisplayObjectGroupTest, EveryRowsMembersAreStackedByKindInTheSharedContainer) {
    // Members go in as text, button, background and come out in the opposite order, so rank
    // decides and not the order of the calls.
    Row first(page);
    const auto& text = first.put<Text>();
    const auto& button = first.put<Button>();
    const auto& background = first.put<Quad>({}, 480, 80);
    EXPECT_THAT(order(page), ElementsAre(&background, &button, &text));

    Row second(page);
    const auto& secondBackground = second.put<Quad>({}, 480, 80);
    // The spacer goes straight onto the page without a row, and text added later is still stacked
    // below it.
    const auto& end = page.add<Spacer>();
    const auto& secondText = second.put<Text>();
    EXPECT_THAT(order(page), ElementsAre(&background, &secondBackground, &button, &text, &secondText, &end));

    // A kind without a rank goes above the topmost of its own kind, or else to the bottom.
    const auto& odd = second.put<Odd>();
    // No member of this kind is there yet, so it goes to the very bottom, below the first odd one.
    // The second odd one then finds its kind and lands right above it.
    const auto& other = second.put<Other>();
    const auto& secondOdd = second.put<Odd>();
    EXPECT_THAT(order(page), ElementsAre(&other, &odd, &secondOdd, &background, &secondBackground, &button,
                                         &text, &secondText, &end));

    Sprite bare;
    Row third(bare);
    const auto& unranked = third.put<Odd>();
    // A ranked member goes above unranked ones even when nothing else with a rank is there.
    const auto& quad = third.put<Quad>({}, 1, 1);
    EXPECT_THAT(order(bare), ElementsAre(&unranked, &quad));
}

TEST_F(DisplayObjectGroupTest, NestedGroupsFollowTheirRowInWholeUnitsAndKeepTheirOwnPlace) {
    Row row(page);
    auto& tag = row.addGroup<Row>();
    tag.setY(18);
    const auto& label = tag.put<Quad>({4, 2}, 10, 10);
    EXPECT_EQ(label.position(), Point(4, 20));

    // The fraction is dropped, so the label moves by exactly 500, to 500 + 18 + 2 = 520. The
    // nested group's own y stays relative and does not change.
    row.setY(500.9);
    EXPECT_EQ(row.y(), 500);
    EXPECT_EQ(tag.y(), 18);
    EXPECT_EQ(label.position(), Point(4, 520));
    // Setting the same y again must not shift the members a second time.
    tag.setY(18);
    EXPECT_EQ(label.position(), Point(4, 520));

    EXPECT_EQ(tag.put<Quad>({0, 3}, 1, 1).y(), 521);
    EXPECT_EQ(row.put<Quad>({0, 3}, 1, 1).y(), 503);
}

TEST_F(DisplayObjectGroupTest, MeasuresItsOwnMembersWithTheirPivots) {
    Row row(page);
    row.put<Quad>({}, 160, 20);
    auto& centred = row.put<Quad>({200, 0}, 100, 10);
    centred.setPivot(50, 0);
    // The size is taken before the nested group joins, whose member at x 1000 must not widen the
    // row. The pivot puts the second square at 150 to 250, hence a width of 250.
    row.updateSize();
    row.addGroup<Row>().put<Quad>({1000, 0}, 10, 200);
    EXPECT_EQ(row.width(), 250);
    EXPECT_EQ(row.height(), 20);

    Row far(page);
    far.put<Quad>({0, 1200}, 10, 60);
    far.put<Quad>({0, 1260}, 10, 40);
    // The height runs from the top of the highest member, 1200, to the bottom of the lowest, 1300,
    // and not from the row's origin.
    EXPECT_EQ(far.height(), 100);
    EXPECT_EQ(Row(page).height(), 0);

    auto& stranger = page.add<Quad>(5, 5);
    // A child the row never held still leaves the container, while the row keeps its size and goes
    // on moving its own members.
    row.removeChild(stranger);
    EXPECT_EQ(page.getChildIndex(stranger), -1);
    EXPECT_EQ(row.width(), 250);
    row.setX(10);
    EXPECT_EQ(centred.x(), 210);
}

TEST_F(DisplayObjectGroupTest, AFadeLeavesButtonsAloneButHidingTakesThemToo) {
    Row row(page);
    const auto& background = row.put<Quad>({}, 480, 80);
    const auto& button = row.put<Button>();
    const auto& tagText = row.addGroup<Row>().put<Text>();

    row.setAlpha(0.3);
    EXPECT_EQ(background.alpha(), 0.3);
    EXPECT_EQ(button.alpha(), 1);
    EXPECT_EQ(tagText.alpha(), 0.3);

    row.setVisible(false);
    EXPECT_FALSE(background.visible() || button.visible() || tagText.visible());
    // Fading and hiding reach the members present at the time; one added afterwards starts opaque
    // and visible.
    const auto& late = row.put<Quad>({}, 1, 1);
    EXPECT_TRUE(late.visible());
    EXPECT_EQ(late.alpha(), 1);
}

} // namespace
} // namespace brisfolk
