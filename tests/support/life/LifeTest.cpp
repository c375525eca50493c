/*
 * Starts the facade before the first record is saved, and saves each record before a `TestLife` is
 * built, because the life reads it in its constructor.
 */
#include "support/life/LifeTest.h"

#include "api/Quibro.h"
#include "api/Utils.h"
#include "core/data/Texts.h"

namespace brisfolk {

LifeTest::LifeTest() {
    Texts::setLang("en");
    startFacade();
    restart({{"sex", "m"}});
}

void LifeTest::restart(const Json& members) {
    // The old life ends before its record is replaced.
    life.reset();
    Quibro::save(members);
    life = std::make_unique<TestLife>();
}

Json LifeTest::savedRecord() {
    const Json& text = *storage.get(Quibro::GAME_NAME, DataProxy::RECORD_KEY);
    return api::Utils::transformSecureStringToObj(text.get<std::string>());
}

} // namespace brisfolk
