/*
 * Builds a page of two rows: one pays the waiting offline income out into cash, the other sells a
 * larger account. The rows keep no copy of the figures, as their helpers read the player's data on
 * each call. A tap only changes that data; the row's listener answers the change by running
 * `update`, which refreshes the texts and the button.
 */
#include "core/view/screens/bank/AccountSection.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/Bank.h"
#include "core/utils/NumParser.h"
#include "core/view/screens/Block.h"
#include "core/view/ui/Payment.h"

namespace brisfolk {
namespace {

std::string describeFilling() {
    const double free = player().getOfflineAccountFreeSpace();
    const double income = player().getPassiveIncome();
    // The order of the checks matters. A full account says so whatever the income is, and zero and
    // negative incomes are gone before the division. With 6000 free and an income of 10, the last
    // line passes 6000 / 10 / 60 = 10 to `parseTime`.
    if (free <= 0)
        return Texts::BANK_OFFLINE_INCOME_SUBTITLE_FULL;
    if (income == 0)
        return Texts::BANK_OFFLINE_INCOME_SUBTITLE_NO_INCOME;
    if (income < 0)
        return Texts::BANK_OFFLINE_INCOME_SUBTITLE_NEGATIVE_INCOME;
    return Texts::BANK_OFFLINE_INCOME_SUBTITLE + NumParser::parseTime(free / income / 60);
}

/// What waits in the account, and how soon it will be full.
class CollectOfflineIncomeBlock : public Block {
public:
    explicit CollectOfflineIncomeBlock(Sprite& container) : Block(container) {
        preprepareView({.title = title(),
                        .description = describeFilling(),
                        .btnLabel = Texts::BUTTON_COLLECT,
                        .hasProgressbar = true});
        update();
        // Investments and loans are watched as well as the account itself, because the description
        // depends on the passive income.
        for (const Data::Field field : std::initializer_list<Data::Field>{
                 &Data::investments, &Data::loans, &Data::offlineIncome, &Data::accountCapacityLevel})
            addListener(player().data(), changed(field), &CollectOfflineIncomeBlock::update);
    }

private:
    static double waiting() { return player().data().offlineIncome; }
    static std::string title() {
        return Texts::BANK_OFFLINE_INCOME_TITLE + NumParser::parse(waiting(), true);
    }

    void update() {
        titleTF->setText(title());
        descriptionTF->setText(describeFilling());
        proceedBtn->setIsEnabled(waiting() > 0);
        // The bar shows the filled share: 250 waiting in an account of 1000 gives 0.25.
        setProgress(waiting() / Bank::getAccountCapacity(player().data().accountCapacityLevel));
    }

    void onProceedBtn() override {
        // `waiting()` is evaluated while the arguments are built, before the account is set to 0,
        // so the full sum reaches the cash. `add` needs its namespace here because the member
        // function of that name hides it.
        player().setAndChange({set(&Data::offlineIncome, 0)}, {brisfolk::add(&Data::cash, waiting())});
    }
};

/// The size of the account, and the price of doubling it.
class CapacityBlock : public Block {
public:
    explicit CapacityBlock(Sprite& container) : Block(container) {
        requirements.cash = price();
        preprepareView({.title = title(), .description = description(), .btnLabel = Texts::BUTTON_UPGRADE});
        // The level is enough to listen to, since the title, the description and the price are all
        // worked out from it.
        addListener(player().data(), changed(&Data::accountCapacityLevel), &CapacityBlock::update);
    }

private:
    static int level() { return player().data().accountCapacityLevel; }
    static double price() { return Bank::getAccountCapacityUpgradeCost(level()); }
    static std::string capacity(int level) { return NumParser::parse(Bank::getAccountCapacity(level), true); }
    static std::string title() { return Texts::BANK_CAPACITY_TITLE + capacity(level()); }
    static std::string description() { return Texts::BANK_CAPACITY_SUBTITLE + capacity(level() + 1); }

    void update() {
        updateRequirements(price());
        titleTF->setText(title());
        descriptionTF->setText(description());
    }

    void onProceedBtn() override {
        // Nothing changes unless `requireCash` answers true. The price is read before the level
        // rises, so going from level 2 to 3 costs the price of level 2; the listener then moves
        // the row on to the next offer.
        if (requireCash(price()))
            player().setAndChange(
                {}, {brisfolk::add(&Data::cash, -price()), brisfolk::add(&Data::accountCapacityLevel, 1)});
    }
};

} // namespace

AccountSection::AccountSection(bool active) : Section("AccountSection", Texts::BANK_SECTION_ACCOUNT, active) {
    addRow<CollectOfflineIncomeBlock>();
    addRow<CapacityBlock>();
    considerExtender();
}

} // namespace brisfolk
