/*
 * Checks how a stage passes on touches, ends what is removed from it, finds what lies under a
 * point and reports that it needs a new frame. The tests share one small tree, a quad in a panel
 * on the stage, and change it between calls. They go on using objects after removing them, since
 * removal ends an object at once but leaves its memory in place until destroyRetired.
 */
#include "platform/display/Stage.h"

#include "platform/display/Quad.h"
#include "support/RuntimeTest.h"

namespace brisfolk {
namespace {

class StageTest : public RuntimeTest {
protected:
    Stage stage{200, 200};
    Sprite& panel = stage.add<Sprite>();
    Quad& quad = panel.add<Quad>(50, 50);
};

TEST_F(StageTest, AHandlerMayRemoveItsOwnContainerAndTheTouchStillReachesTheStage) {
    std::string heard;
    quad.addListener(quad, InputEvent::TOUCH, [&] {
        panel.removeFromParent();
        heard += std::to_string(static_cast<int>(quad.width()));
    });
    panel.addListener(panel, InputEvent::TOUCH, [&] { heard += " panel"; });
    stage.addListener(stage, InputEvent::TOUCH,
                      [&](const Touch& touch) { heard += touch.target ? " ?" : " stage"; });

    stage.touchBegan({10, 10});
    destroyRetired();
    stage.touchEnded({10, 10});
    // The panel hears nothing once it is removed, while the stage hears both phases, with no
    // target left.
    EXPECT_EQ(heard, "50 stage stage");
}

/// Counts what reaches it, and its ends.
class View : public Sprite {
public:
    View(EventDispatcher& record, int& heard) : heard(heard) {
        // Listens through the view itself, so that ending the view also ends its subscription to
        // the record.
        addListener(record, CHANGED, &View::onChanged);
    }

    static constexpr EventType<> CHANGED{"changed"};
    int disposed = 0;

private:
    void onChanged() { ++heard; }
    void dispose() override { ++disposed; }

    int& heard;
};

TEST_F(StageTest, RemovingAContainerEndsEveryViewInItOnce) {
    EventDispatcher record;
    int heard = 0;
    auto& inner = panel.add<Sprite>();
    const std::array<View*, 3> views{&panel.add<View>(record, heard), &inner.add<View>(record, heard),
                                     &inner.add<View>(record, heard)};
    record.dispatchEvent(View::CHANGED);
    EXPECT_EQ(heard, 3);

    panel.removeFromParent();
    record.dispatchEvent(View::CHANGED);
    // Ending a view a second time must not dispose of it again.
    for (View* view : views)
        view->end();
    EXPECT_EQ(heard, 3);
    for (const View* view : views)
        EXPECT_EQ(view->disposed, 1);
}

TEST_F(StageTest, HitTestingFollowsTransformsAndMasks) {
    panel.setScale(2);
    quad.setPosition(50, 50);
    quad.centerPivot();
    // Centred on (50, 50) and doubled by the panel, the quad covers 50 to 150 on the stage, so x
    // 55 hits it and x 45 misses.
    EXPECT_EQ(stage.hitTest({55, 145}), &quad);
    EXPECT_EQ(stage.hitTest({45, 145}), nullptr);

    // The mask is doubled too and ends at 100, which leaves y 145 outside it.
    panel.setMask<Quad>(50, 50);
    EXPECT_EQ(stage.hitTest({55, 145}), nullptr);
    panel.setMaskMode(MaskMode::OUTSIDE);
    EXPECT_EQ(stage.hitTest({55, 145}), &quad);
    // A scale of 0 cannot be inverted, so the search must end with nothing.
    panel.setScale(0);
    EXPECT_EQ(stage.hitTest({0, 0}), nullptr);
}

TEST_F(StageTest, OnlyAChangeThatCanBeSeenAsksForAFrame) {
    // Clears the change left by building the tree. Taking a change resets it, so each check below
    // sees just the step before it.
    stage.takeChange();
    quad.setX(0);
    EXPECT_FALSE(stage.takeChange());
    panel.setVisible(false);
    EXPECT_TRUE(stage.takeChange());
    quad.setX(5);
    EXPECT_FALSE(stage.takeChange());
}

} // namespace
} // namespace brisfolk
