/*
 * Runs coroutines on a clock moved by hand and checks when they go on, where their errors end up
 * and what stopping them frees. Start runs a routine up to its first wait, and Step then plays one
 * frame. The routines leave marks in a shared trace, so its text shows the order in which they
 * ran.
 */
#include "engine/Routine.h"

#include <gmock/gmock.h>

#include "base/Errors.h"
#include "base/Log.h"
#include "engine/Clock.h"

namespace jichuan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RoutineTest : public testing::Test {
protected:
    // The clock has to tick before the routines resume, since their waits are measured against its
    // time.
    void Step(double seconds = 0) {
        clock.Advance(seconds);
        clock.Tick();
        routines.Resume();
    }

    Routine Nap(double seconds) {
        trace += "(";
        co_await Seconds(seconds);
        trace += ")";
    }

    Routine TwoNaps() {
        co_await Nap(1);
        co_await Nap(0);
        trace += ".";
    }

    // The co_await makes this a coroutine even when it throws at once, so the error goes the same
    // way in both cases and does not come out of the call itself.
    Routine Fail(bool atOnce) {
        if (!atOnce) co_await NextFrame();
        throw Refusal("没有栗子");
    }

    Routine Recover() {
        try {
            co_await Fail(false);
        } catch (const Refusal&) {
            trace += "caught";
        }
    }

    // Never ends by itself. The number counts the frames it was resumed in, and the coroutine
    // shares ownership for as long as it exists.
    Routine Hold(std::shared_ptr<int> held) {
        for (;; ++*held) co_await NextFrame();
    }

    Routine HoldInside(std::shared_ptr<int> held) { co_await Hold(held); }

    Routine Restart(std::string word) {
        co_await NextFrame();
        routines.StopAll();
        for (int i = 0; i < 20; ++i) routines.Start(Nap(0));
        // StopAll has stopped this very routine, but it runs on to its next wait, so its frame and
        // the word in it must live until then. The wait below never returns.
        trace = word;
        co_await NextFrame();
        trace += "never";
    }

    std::string trace;
    Clock clock{Clock::Mode::Manual};
    Routines routines{clock};
};

TEST_F(RoutineTest, StartsAtOnceAndGoesOnInTheFrameItsWaitEnds) {
    const RoutineId id = routines.Start(TwoNaps());
    EXPECT_EQ(trace, "(");
    Step(0.75);
    EXPECT_EQ(trace, "(");
    Step(0.25);
    // Resuming again without a tick must not finish the second nap: even a wait of 0 seconds lasts
    // until the next frame.
    routines.Resume();
    EXPECT_EQ(trace, "()(");
    EXPECT_TRUE(routines.Running(id));
    Step();
    EXPECT_EQ(trace, "()().");
    EXPECT_FALSE(routines.Running(id));
}

TEST_F(RoutineTest, AnErrorReachesTheWaiterOrElseTheLog) {
    Log::Capture log;
    routines.Start(Fail(true));
    routines.Start(Fail(false));
    routines.Start(Recover());
    Step();
    EXPECT_EQ(trace, "caught");
    // Two lines for three failures, because Recover caught the third itself.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("没有栗子"), HasSubstr("没有栗子")));
    EXPECT_EQ(routines.Count(), 0);
}

TEST_F(RoutineTest, StoppingFreesWhatTheWholeChainHolds) {
    const auto held = std::make_shared<int>();
    const RoutineId id = routines.Start(HoldInside(held));
    Step();
    routines.Stop(id);
    Step();
    // This temporary set of routines is destroyed at the end of the statement and must free its
    // routine as Stop does. The count stays at 1, since Hold adds to it after a wait and not on
    // starting.
    Routines(clock).Start(HoldInside(held));
    EXPECT_EQ(*held, 1);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineTest, MayStopItselfAndStartOthers) {
    routines.Start(Restart("a word too long to be stored in place"));
    routines.Start(Nap(0));
    Step();
    EXPECT_EQ(trace, "a word too long to be stored in place");
    trace.clear();
    Step();
    EXPECT_EQ(trace, std::string(20, ')'));
}

TEST_F(RoutineTest, TheCalendarRunsOnFromWhereItIsSet) {
    Step(5);
    clock.SetUtcSeconds(1000);
    // The UTC time drops the half second, from 1061.5 to 1061. Setting it left the running time
    // alone, which is 5 + 61.5.
    Step(61.5);
    EXPECT_EQ(clock.UtcSeconds(), 1061);
    EXPECT_EQ(clock.Time(), 66.5);
    EXPECT_EQ(clock.Delta(), 61.5f);
}

}  // namespace
}  // namespace jichuan
