/*
 * Boots the game on a disk where one wrong value fills the rows of everything but the life's
 * record, and checks that experience, gems and a further purchase come through. A first run with
 * local services fills the storage, and its rows, copied after the quit, are the starting point of
 * a round for each wrong value. A round damages the copy, boots from it, compares, and then reads
 * and writes the storage again.
 */
#include "api/proxy/PaymentsProxy.h"
#include "api/proxy/SocialProxy.h"
#include "platform/services/local/LocalServices.h"
#include "support/TempFolder.h"
#include "support/game/GameTest.h"
#include "support/game/monkey/Vandal.h"

namespace brisfolk {
namespace {

class DamageTest : public GameTest {
protected:
    void startLocal(GameSetup setup) {
        setup.services = false;
        setup.beforeBoot = [this](StageHarness&) { installLocalServices(folder.path); };
        startWith(std::move(setup));
    }

    /// Reads and writes every storage object.
    void useEverything() {
        Quibro::social()->signIn([](auto...) {});
        for (const BuildingId building : {BuildingId::HOF, BuildingId::EMPLOYMENT_OFFICE}) {
            app->open(building, 2);
            app->closeScreen();
        }
        const int gems = data().credits;
        Quibro::payments()->purchase("gems200", nullptr);
        app->settle();
        app->tapText("Buy for free");
        app->settle();
        EXPECT_EQ(data().credits, gems + 200);
        app->quit();
    }

    TempFolder folder;
};

TEST_F(DamageTest, AWrongValueInEveryOtherKeyCostsNeitherTheLifeNorAPurchase) {
    const Json life = Saves::late();
    startLocal({.record = life});
    useEverything();
    const StoredRows sound = app->storage.disk->rows;
    const int gems = data().credits;

    for (const Json& wrong : wrongValues()) {
        // A wrong value may hold bytes that are not UTF-8; the default handler would throw on
        // them, while this one puts a replacement character in the trace.
        SCOPED_TRACE(wrong.dump(-1, ' ', true, Json::error_handler_t::replace));
        GameSetup next = app->later(60);
        // A new disk from the sound rows, so that the damage of one round never reaches the next.
        next.machine.disk = std::make_shared<MemoryDisk>(sound);
        for (auto& [place, bytes] : next.machine.disk->rows)
            if (place.key != DataProxy::RECORD_KEY)
                bytes = Json::to_cbor(wrong);
        startLocal(next);
        EXPECT_EQ(data().xp, life["xp"]);
        EXPECT_GE(data().credits, gems);
        useEverything();
    }
}

} // namespace
} // namespace brisfolk
