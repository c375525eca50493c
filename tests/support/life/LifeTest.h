#pragma once

#include "support/MemoryStorage.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedHttp.h"
#include "support/life/TestLife.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace brisfolk {

/// The base of tests of the rules. Each starts in a new life with an avatar, which `game()` and `player()`
/// answer, in English and on a storage in memory.
class LifeTest : public RuntimeTest {
protected:
    LifeTest();

    /// Saves the members into the record and starts the life again from it, as a change of language does.
    void restart(const Json& members = Json::object());

    /// The record, for a test to arrange without saves or events.
    static Data& data() { return player().data(); }
    static double now() { return game().clock().getCurrentTime(); }
    /// The record as it was last written to the storage.
    Json savedRecord();

    /// From now on, `heard` gets the name of each such event.
    template <class Payload>
    void hear(EventDispatcher& source, EventType<Payload> type) {
        listener.addListener(source, type, [this, type] { heard.emplace_back(type.name); });
    }

    MemoryStorage& storage = installDevice<Storage, MemoryStorage>();
    ScriptedHttp& http = installDevice<Http, ScriptedHttp>();
    std::unique_ptr<TestLife> life;
    /// Owns the test's listeners.
    Scope listener;
    std::vector<std::string> heard;
};

} // namespace brisfolk
