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
    EXPECT_EQ(heard, "50 stage stage");
}

TEST_F(StageTest, HitTestingFollowsTransformsAndMasks) {
    panel.setScale(2);
    quad.setPosition(50, 50);
    quad.centerPivot();
    EXPECT_EQ(stage.hitTest({55, 145}), &quad);
    EXPECT_EQ(stage.hitTest({45, 145}), nullptr);

    panel.setMask<Quad>(50, 50);
    EXPECT_EQ(stage.hitTest({55, 145}), nullptr);
    panel.setMaskMode(MaskMode::OUTSIDE);
    EXPECT_EQ(stage.hitTest({55, 145}), &quad);
    panel.setScale(0);
    EXPECT_EQ(stage.hitTest({0, 0}), nullptr);
}

TEST_F(StageTest, OnlyAChangeThatCanBeSeenAsksForAFrame) {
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
