/*
 * Checks which callbacks still run once their scope, dispatcher or subscription has ended, how a
 * repeating timer behaves after a late call, and how doubles are rounded and wrapped. The fixture
 * tests register callbacks on local objects, fire them through dispatchEvent or the clock, and
 * then read a trace string or a Counter. The clock is moved in two ways: setting time.elapsed and
 * calling runDueTimers makes one late call, while advance lets timers run at their due times.
 */
#include "platform/runtime/Arithmetic.h"
#include "support/RuntimeTest.h"

namespace brisfolk {
namespace {

constexpr EventType<> PING{"ping"};
constexpr EventType<int> VALUE{"value"};

struct Counter : Scope {
    void count() { ++total; }
    void add(int value) { total += value; }
    void dispose() override { ++disposed; }

    int total = 0;
    int disposed = 0;
};

using Lifetime = RuntimeTest;

TEST_F(Lifetime, ListenersRunInOrderAndChangesDuringADispatchAreSafe) {
    // Held by pointer so that the third listener can destroy the dispatcher in the middle of its
    // own dispatch.
    auto source = std::make_unique<EventDispatcher>();
    Scope scope;
    std::string calls;
    Subscription second;
    scope.addListener(*source, PING, [&] {
        calls += 'a';
        second.cancel();
        scope.addListener(*source, PING, [&] { calls += "late"; });
    });
    second = scope.addListener(*source, PING, [&] { calls += 'b'; });
    scope.addListener(*source, PING, [&] {
        // The closure must outlive its dispatcher: it still uses its captures after the reset.
        source.reset();
        calls += 'c';
    });
    scope.addListener(*source, PING, [&] { calls += "orphan"; });

    source->dispatchEvent(PING);
    EXPECT_EQ(calls, "ac");
}

TEST_F(Lifetime, AMemberFunctionIsHeldOnceAndCanBeRemoved) {
    EventDispatcher source;
    Counter counter;
    counter.addListener(source, VALUE, &Counter::add);
    counter.addListener(source, VALUE, &Counter::add);
    counter.addListener(source, VALUE, &Counter::count);
    source.dispatchEvent(VALUE, 10);
    // The second registration of add changes nothing, so the total is 10 + 1 = 11. After the
    // removal only count is left, which gives 12.
    EXPECT_EQ(counter.total, 11);

    counter.removeListener(source, VALUE, &Counter::add);
    counter.removeListener(source, VALUE, &Counter::add);
    EXPECT_FALSE(counter.hasListener(source, VALUE, &Counter::add));
    source.dispatchEvent(VALUE, 10);
    EXPECT_EQ(counter.total, 12);
}

TEST_F(Lifetime, ARetiredScopeStopsAtOnceButItsMemoryLastsTheFrame) {
    EventDispatcher source;
    auto owned = std::make_unique<Counter>();
    Counter& counter = *owned;
    const Ref<Counter> ref = counter;
    auto guarded = counter.guard([&] { counter.count(); });
    Timer timer(counter);
    timer.everyFrame([&] { counter.count(); });
    setTimeout(counter, 0, [&] { counter.count(); });
    counter.addListener(source, PING, &Counter::count);

    retire(std::move(owned));
    // The reference is still used after retire took the owner, so the object must stay in memory
    // here. Ending it a second time must not dispose of it again.
    counter.end();
    source.dispatchEvent(PING);
    guarded();
    runDueTimers();
    EXPECT_FALSE(ref);
    EXPECT_EQ(counter.total, 0);
    EXPECT_EQ(counter.disposed, 1);
}

TEST_F(Lifetime, ARepeatingTimerKeepsItsBeatAndSkipsWhatItSleptThrough) {
    std::vector<double> beats;
    Timer timer;
    timer.repeat(1000, [&] { beats.push_back(time.elapsed); });
    time.elapsed = 1010;
    runDueTimers();
    advance(1000);
    time.elapsed = 60'500;
    runDueTimers();
    advance(1000);
    // The call at 1010 is 10 ms late, yet the next beat comes at 2000 and not 2010. After the jump
    // to 60'500 the missed beats shrink to one, and the next is counted from there.
    EXPECT_EQ(beats, (std::vector<double>{1010, 2000, 60'500, 61'500}));
}

TEST(Arithmetic, RoundsHalvesUpAndWrapsTo32Bits) {
    // Adding 0.5 and taking the floor would fail here: 0.49999999999999994 + 0.5 becomes 1 in
    // doubles, and 4503599627370497 + 0.5 becomes 4503599627370498.
    const std::pair<double, double> wholes[] = {{2.5, 3},
                                                {-2.5, -2},
                                                {-0.5, 0},
                                                {0.49999999999999994, 0},
                                                {4503599627370497.0, 4503599627370497.0},
                                                {-4503599627370497.0, -4503599627370497.0}};
    for (const auto& [value, whole] : wholes)
        EXPECT_EQ(roundHalfUp(value), whole) << value;
    // 2.345 * 100 is 234.50000000000003 in doubles.
    const std::pair<double, double> cents[] = {{2.345, 2.35}, {-0.125, -0.12}, {0.125, 0.13}, {1.005, 1}};
    for (const auto& [value, rounded] : cents)
        EXPECT_EQ(roundToCents(value), rounded) << value;
    EXPECT_EQ(toInt32(-3.9), -3);
    EXPECT_EQ(toInt32(2147483648.0), INT32_MIN);
    // The fraction is cut off first, then whole multiples of 4294967296 are dropped: -4294967301
    // leaves -5.
    EXPECT_EQ(toInt32(-4294967301.5), -5);
    EXPECT_EQ(toInt32(1e300), 0);
    EXPECT_EQ(toInt32(std::nan("")), 0);
}

} // namespace
} // namespace brisfolk
