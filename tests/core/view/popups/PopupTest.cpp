/*
 * Checks the size, scrolling and stacking of popups over a running game. Each test opens them
 * through the shell and steps time, to look at them both at rest and halfway through a transition.
 */
#include "core/view/popups/GenericPopup.h"

#include "support/game/GameTest.h"

namespace brisfolk {
namespace {

class PopupTest : public GameTest {
protected:
    void SetUp() override { start(Saves::settled()); }

    GenericPopup& show(const std::string& text, const std::string& label = "") {
        auto& popup = shell().showPopup<GenericPopup>("Title", text, label, nullptr, true);
        app->settle();
        return popup;
    }
};

TEST_F(PopupTest, TheCardFitsItsContentAndOnlyContentTallerThanTheCanvasScrolls) {
    EXPECT_EQ(show("One line").height(), 200);
    app->tapImage("close_button");
    app->settle();

    // Forty line breaks push the button far below the card, whose height stops 100 short of the
    // canvas. Only scrolling brings the label into view, while the close button stays where it is.
    const GenericPopup& tall = show(std::string(40, '\n') + "End", "Go");
    EXPECT_EQ(tall.height(), GameContext::HEIGHT - 100);
    const Point closeBtn = app->whereIsImage("close_button");
    EXPECT_FALSE(app->showsText("Go"));
    app->swipe({240, 700}, {240, 200});
    app->advance(2000);
    EXPECT_TRUE(app->showsText("Go"));
    EXPECT_EQ(app->whereIsImage("close_button"), closeBtn);
}

TEST_F(PopupTest, APopupPushedOverAnotherShrinksItAwayAndGivesItBackWhenItCloses) {
    const GenericPopup& below = show("Below");
    GenericPopup::explain("Above", "Text");
    // Halfway through, the lower popup is partly shrunk but still there; by 350 ms it is hidden.
    app->advance(150);
    EXPECT_GT(below.scaleX(), 0.5);
    EXPECT_LT(below.scaleX(), 1);
    app->advance(200);
    EXPECT_FALSE(below.visible());

    app->settle();
    app->tapImage("close_button");
    // It is visible again at once, and grows back to full size during the next 350 ms.
    EXPECT_TRUE(below.visible());
    app->advance(350);
    EXPECT_EQ(below.scaleX(), 1);
    EXPECT_EQ(below.alpha(), 1);
}

} // namespace
} // namespace brisfolk
