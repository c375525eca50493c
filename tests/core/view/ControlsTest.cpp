/*
 * Drives the controls of the screens through a running app, with taps, drags and simulated time,
 * and checks what they show and report. Most tests put controls on a bare sheet and change the
 * player's data, expecting rows and buttons to follow by themselves. The last one uses a whole
 * screen of three pages, to see how scrolling and page turns share the finger with the buttons.
 */
#include "core/view/screens/Block.h"
#include "core/view/screens/Screen.h"
#include "core/view/ui/components/CashSpan.h"
#include "core/view/ui/components/Checkbox.h"
#include "core/view/ui/components/CreditsSpan.h"
#include "core/view/ui/components/SectionExtender.h"
#include "core/view/ui/components/Slider.h"
#include "support/game/GameTest.h"

namespace brisfolk {
namespace {

using testing::ElementsAre;

// A row that opens up the block's parts to the tests and counts the taps that reach its button.
class Row : public Block {
public:
    Row(std::string title, const Requirements& needs, Sprite& container) : Block(container) {
        // The record goes in before the view is built, as nothing later in this constructor would
        // apply it.
        requirements = needs;
        preprepareView(
            {.title = std::move(title), .description = "About", .btnLabel = "Do", .showHelpIcon = true});
    }

    using Block::cashSpan, Block::checkRequirements, Block::creditsSpan, Block::disableRequirements,
        Block::enableRequirements, Block::helpIcon, Block::levelSpan, Block::prestigeSpan, Block::proceedBtn,
        Block::requirements;
    int taps = 0;

private:
    void onProceedBtn() override { ++taps; }
};

// A page of twenty rows titled by prefix and index, so that the text "c0" can only belong to the
// first row of page "c".
class Page : public Section {
public:
    Page(const std::string& title, bool active, bool locked) : Section("Page", title, active) {
        // The lock is in place before any row is added.
        _isLocked = locked;
        for (int i = 0; i < 20; ++i)
            rows.push_back(&addRow<Row>(title + std::to_string(i), Requirements{}));
        considerExtender();
    }

    std::vector<Row*> rows;
};

class Book : public Screen {
public:
    Book() : Screen(BuildingId::BANK) {}

    // The order of these members is the order of the pages, 0 to 2, which the page numbers in the
    // last test rely on.
    Page& first = addSection<Page>("a", true, false);
    Page& second = addSection<Page>("b", false, false);
    Page& locked = addSection<Page>("c", false, true);
};

/// Controls on a sheet of their own, over a level 3 player with $1000 and one point of prestige.
class Controls : public GameTest {
protected:
    void SetUp() override {
        start(Saves::settled());
        sheet = &app->stage.add<GameSprite>();
    }

    GameSprite* sheet = nullptr;
};

TEST_F(Controls, RowsShareOneContainerStackedByKind) {
    // The sheet both owns the row and is the container for its parts, so the parts of both rows
    // end up side by side in one child list.
    auto& first = sheet->own<Row>("One", Requirements{.cash = 5}, *sheet);
    sheet->add<SectionExtender>();
    auto& second = sheet->own<Row>("Two", Requirements{.level = 9}, *sheet);
    std::vector<int> ranks;
    for (const auto& child : sheet->children())
        ranks.push_back(child->stackingRank());
    EXPECT_EQ(ranks.back(), StackingRank::SPACER);
    // The last child is left out, because the line above has already placed the spacer by itself.
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end() - 1));

    const int tagY = first.cashSpan->y();
    const double before = app->whereIsText("$5").y;
    first.setY(500.9);
    first.setAlpha(0.3);
    // The tag's y is relative to its row and stays, while its text moves on the stage by 500, the
    // fraction being dropped.
    EXPECT_EQ(first.cashSpan->y(), tagY);
    EXPECT_NEAR(app->whereIsText("$5").y, before + 500, 1e-6);
    // The $1000 of the player covers the $5, so the button is not dimmed, and the fade passes it
    // by.
    EXPECT_EQ(first.proceedBtn->alpha(), 1);

    sheet->drop(first);
    sheet->drop(second);
    // Dropping a row takes its parts out of the shared container too, and only the extender is
    // left.
    EXPECT_EQ(sheet->numChildren(), 1);
}

TEST_F(Controls, ARowsTagsAndButtonFollowThePlayerAndItsRecord) {
    auto& row = sheet->own<Row>("Row", Requirements{.level = 4, .prestige = 0, .cash = 500}, *sheet);
    // The cash is already covered and still gets its tag, whereas a prestige of 0 asks for nothing
    // and gets none. The unmet level 4 is what dims the button and shows the help icon.
    EXPECT_TRUE(row.levelSpan && row.cashSpan && !row.prestigeSpan);
    EXPECT_TRUE(row.proceedBtn->alpha() < 1 && row.helpIcon->visible());
    app->tapText("Do");
    EXPECT_EQ(row.taps, 1) << "an unmet record only dims";

    row.disableRequirements();
    EXPECT_TRUE(!row.levelSpan && !row.cashSpan && row.proceedBtn->alpha() == 1);
    row.enableRequirements();
    EXPECT_TRUE(row.levelSpan && row.cashSpan && row.proceedBtn->alpha() < 1);

    // The experience lifts the player from level 3 to 4. The row drops the level tag and lights
    // its button without a call from the test.
    player().setAndChange({}, {add(&Data::xp, 1000)});
    EXPECT_TRUE(!row.levelSpan && row.proceedBtn->alpha() == 1 && !row.helpIcon->visible());

    row.requirements = {.credits = 101};
    // Replacing the record needs this call to rebuild the tags; later changes of the player's
    // credits are then followed without it.
    row.checkRequirements();
    EXPECT_TRUE(row.creditsSpan && !row.cashSpan && !row.proceedBtn->metRequirements());
    player().setAndChange({}, {add(&Data::credits, 1)});
    EXPECT_TRUE(row.proceedBtn->metRequirements());

    // A disabled button takes no taps at all, unlike a dimmed one, so the count stays at 1.
    row.proceedBtn->setIsEnabled(false);
    app->tapText("Do");
    EXPECT_EQ(row.taps, 1);
}

TEST_F(Controls, EachEntryOfARecordIsJudgedAgainOnTheEventsOfWhatItMeasures) {
    const double income = player().getInvestmentsIncome();
    // With this flag the amount is measured against income per second, so it starts one cent short
    // and a million in cash does not help.
    Requirements perSecond{.cash = income + 0.01, .pers = true};
    Requirements prestige{.prestige = player().getTotalPrestige() + 1};
    // Zero and an absent value both count as met.
    const Requirements zero{.prestige = 0}, none{.cash = std::nullopt};
    auto& paid = sheet->add<ExtButton>(&perSecond, "button");
    auto& dressed = sheet->add<ExtButton>(&prestige, "button");
    EXPECT_TRUE(sheet->add<ExtButton>(&zero, "button").metRequirements());
    EXPECT_TRUE(sheet->add<ExtButton>(&none, "button").metRequirements());
    EXPECT_FALSE(paid.metRequirements() || dressed.metRequirements());

    player().setAndChange({}, {add(&Data::cash, 1e6)});
    EXPECT_FALSE(paid.metRequirements()) << "cash is not income";
    // A vehicle raises the total prestige, which is enough for the second button; the first has to
    // wait for the investments to change.
    player().setAndChange({}, {add(&Data::vehicle, 1)});
    EXPECT_TRUE(dressed.metRequirements());
    EXPECT_EQ(dressed.alpha(), 1);
    player().setAndChange({set(&Data::investments, Data::Investments{5, 1})});
    EXPECT_TRUE(paid.metRequirements());
}

TEST_F(Controls, PriceTagsWriteTheirAmountsInTheirOwnWay) {
    struct Case {
        // Dollar amounts are shortened and lose trailing zeros, as in $1.5, but a rate per second
        // keeps them, as in $0.50/s. Another currency is written after the amount. A minus is not
        // shown, so -20 reads $20.
        double amount;
        bool pers;
        std::string currency, text;
    };
    for (const auto& [amount, pers, currency, text] : {Case{1.5, false, "$", "$1.5"},
                                                       {2, false, "$", "$2"},
                                                       {9999, false, "$", "$9.99k"},
                                                       {1600000, false, "$", "$1.6M"},
                                                       {0.5, true, "$", "$0.50/s"},
                                                       {-20, false, "$", "$20"},
                                                       {99.99, false, "USD", "99.99 USD"},
                                                       {1, false, "USD", "1 USD"}}) {
        auto& tag = sheet->own<CashSpan>(amount, pers, currency, *sheet);
        EXPECT_TRUE(app->showsText(text)) << text;
        // The width depends on the currency and not on the length of the text.
        EXPECT_EQ(tag.getWidth(), currency == "$" ? 82 : 102);
        sheet->drop(tag);
    }
    auto& price = sheet->own<CashSpan>(5, false, *sheet);
    price.setAmount(125000);
    EXPECT_TRUE(app->showsText("$125k"));
    EXPECT_EQ(price.getWidth(), 82);

    auto& reward = sheet->own<CreditsSpan>(25, true, *sheet);
    EXPECT_TRUE(app->showsText("+25") && app->showsImage("price_tag_blue"));
    const double width = reward.getWidth();
    reward.setAmount(30);
    // The plus belongs to the first amount only: setting a new one writes it bare, within the same
    // width.
    EXPECT_TRUE(app->showsText("30") && !app->showsText("+30"));
    EXPECT_EQ(reward.getWidth(), width);
}

TEST_F(Controls, AHeldButtonRepeatsUntilItIsReleasedOrDisabled) {
    auto& button = sheet->add<ExtButton>("button");
    button.handlePress();
    int holds = 0;
    button.addListener(button, ExtButton::HOLD, [&] { ++holds; });
    app->hold({20, 20}, 1200);
    app->advance(1000);
    // One event comes with the press itself and two more within the 1200 ms. The further second
    // after the release adds none.
    EXPECT_EQ(holds, 3);

    app->press({20, 20});
    button.setEnabled(false);
    app->advance(1200);
    // Pressing brings the fourth event, and disabling the button while the finger is still down
    // stops the repeats.
    EXPECT_EQ(holds, 4);
}

TEST_F(Controls, ACheckboxStartsFromItsSettingOnlyIfThatIsAFlag) {
    const Setting<bool> id{"box"};
    // The text "false" is not a flag, so the box falls back to its default of true.
    app->storage.edit("localSettings", "box") = "false";
    auto& box = sheet->own<Checkbox>("Max", id, true, *sheet);
    EXPECT_TRUE(box.checked());
    app->tap(box.btn());
    // The tap was stored as a real flag, which a second box with the same setting now reads in
    // place of its default.
    EXPECT_FALSE(sheet->own<Checkbox>("", id, true, *sheet).checked());
}

TEST_F(Controls, ASliderReportsEachNewPercentWhereverItStands) {
    auto& slider = sheet->add<Slider>();
    slider.setX(20);
    std::vector<int> reported;
    slider.addListener(slider, Slider::UPDATE, [&](int percent) { reported.push_back(percent); });
    // The slider stands at x 20, so 240 is 220 along it and reads 50 percent, which makes 460 the
    // full 100.
    app->tap({240, 50});
    app->press({240, 50});
    // 470 lies past the end and stays at 100, so nothing new is reported; 10 lies before the start
    // and gives 0. The finger may leave the slider's height while it drags.
    for (const double x : {460, 470, 10})
        app->moveFinger({x, 80});
    app->release();
    // Setting the value from code reports nothing, so 30 is missing from the list.
    slider.setValue(30);
    EXPECT_THAT(reported, ElementsAre(50, 100, 0));
}

TEST_F(Controls, GesturesTellATapFromADragAndALongPress) {
    struct Pad : ClickDispatcher {
        Pad() {
            // Large enough for every gesture below to begin and end on it, so movement and time
            // decide what is heard, not leaving the pad.
            add<Quad>(200, 200);
            handleClick();
            handleLongPress();
            for (const auto type : {ClickEvent::CLICK, ClickEvent::LONG_PRESS})
                addListener(*this, type, [this, type] { heard.push_back(type.name); });
        }
        std::vector<std::string_view> heard;
    };
    auto& pad = sheet->add<Pad>();
    app->drag({50, 50}, {61, 50});
    app->hold({50, 50}, 600);
    app->swipe({50, 50}, {58, 50});
    app->swipe({50, 50}, {61, 50});
    app->drag({10, 10}, {190, 190});
    EXPECT_THAT(pad.heard, ElementsAre("longPress", "longPress", "click"));
}

TEST_F(Controls, ADragThatBeginsOnAButtonScrollsOrTurnsThePageInsteadOfTapping) {
    auto& book = sheet->add<Book>();
    std::vector<int> pages;
    book.addListener(book, NavEvent::SECTION_CHANGED, [&](int page) { pages.push_back(page); });
    const Point button = app->whereIs(*book.first.rows[3]->proceedBtn);

    // Small upward and slow sideways drags from a button neither tap it nor turn the page.
    app->drag(button, button - Point{0, 15});
    app->drag(button, button - Point{100, 0});
    app->settle();
    EXPECT_EQ(book.first.rows[3]->taps, 0);
    EXPECT_TRUE(pages.empty());

    app->swipe({300, 400}, {100, 400});
    // Each swipe is left to settle before the next, so that the second begins from a page at rest.
    app->settle();
    app->swipe({300, 400}, {100, 400});
    app->settle();
    EXPECT_THAT(pages, ElementsAre(1)) << "the locked page is out of reach";

    // Unlocking makes the same swipe that just failed reach page 2.
    book.locked.unlock();
    app->swipe({300, 400}, {100, 400});
    app->settle();
    EXPECT_THAT(pages, ElementsAre(1, 2));
    EXPECT_TRUE(book.locked.active() && !book.first.active() && app->showsText("c0"));
}

} // namespace
} // namespace brisfolk
