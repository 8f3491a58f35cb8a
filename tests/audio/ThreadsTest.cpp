// The worker thread, event, waitable timer and wait set used by the music.
#include "audio/SyncObject.h"
#include "audio/Thread.h"
#include "audio/WaitSet.h"
#include "audio/WaitableTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Runs until its event is signalled, counting its runs.
class WaitingThread : public CGThread {
public:
    // Counts the run, then blocks in a one-slot wait set on wake. The thread therefore stays alive
    // until wake is signalled.
    void Run() override
    {
        ++runs;
        CGWaitSet set;
        set.Init(1);
        set.Add(0, &wake);
        unsigned result = 99;
        set.Wait(&result);
    }
    CGEvent wake;
    std::atomic<int> runs{0};
};

// Returns at once.
class QuickThread : public CGThread {
public:
    void Run() override { ++runs; }
    std::atomic<int> runs{0};
};

// Polls every 5 ms for at most 400 tries, about 2 seconds. The final call to done() lets a
// condition met during the last sleep still count as success.
template <typename Predicate>
bool WaitUntil(Predicate done)
{
    for (int i = 0; i < 400 && !done(); ++i)
        std::this_thread::sleep_for(5ms);
    return done();
}

} // namespace

TEST(CGThreadTest, StartWhileAliveReturnsMinusOneAndMakesNoSecondThread)
{
    WaitingThread thread;
    ASSERT_EQ(thread.Start(1), 0);
    EXPECT_EQ(thread.IsRunning(), 1);
    // A second Start while the first thread is still blocked is refused. runs staying at 1 after
    // Stop shows that no second Run took place.
    EXPECT_EQ(thread.Start(1), -1);
    // Stop is called only after the event is signalled, because Run would otherwise stay blocked.
    thread.wake.Signal();
    EXPECT_EQ(thread.Stop(), 0);
    EXPECT_EQ(thread.runs.load(), 1);
    EXPECT_EQ(thread.IsRunning(), 0);
    EXPECT_FALSE(thread.HasThread());
}

TEST(CGThreadTest, RunReturningByItselfClearsTheFlagAndAllowsANewStart)
{
    QuickThread thread;
    ASSERT_EQ(thread.Start(0), 0);
    // Run returns at once, so IsRunning drops to 0 without Stop. The next Start then succeeds and
    // runs reaches 2.
    ASSERT_TRUE(WaitUntil([&] { return thread.IsRunning() == 0; }));
    ASSERT_EQ(thread.Start(0), 0);
    ASSERT_TRUE(WaitUntil([&] { return thread.runs.load() == 2; }));
    EXPECT_EQ(thread.Stop(), 0);
    EXPECT_EQ(thread.IsRunning(), 0);
}

TEST(CGThreadTest, StopWhenIdleIsHarmless)
{
    QuickThread thread;
    // Stop with no thread started returns 0, and Run is never called.
    EXPECT_EQ(thread.Stop(), 0);
    EXPECT_EQ(thread.runs.load(), 0);
}

TEST(CGThreadTest, DestroyingARunningThreadEndsIt)
{
    auto thread = std::make_unique<WaitingThread>();
    ASSERT_EQ(thread->Start(0), 0);
    ASSERT_TRUE(WaitUntil([&] { return thread->runs.load() == 1; }));
    // wake is never signalled here, so the destructor itself must end the blocked Run for this
    // line to return.
    thread.reset(); // must return, not hang
    SUCCEED();
}

TEST(CGWaitSetTest, ReportsTheSlotThatWasSignalled)
{
    CGEvent event;
    CGWaitableTimer timer;
    CGWaitSet set;
    ASSERT_EQ(set.Init(2), 0);
    ASSERT_EQ(set.Add(0, &event), 0);
    ASSERT_EQ(set.AddTimer(1, &timer), 0);

    // The 99 is not a slot number, so a Wait that left result untouched would show up as a
    // failure.
    unsigned result = 99;
    ASSERT_EQ(event.Signal(), 0);
    ASSERT_EQ(set.Wait(&result), 0);
    EXPECT_EQ(result, 0u);

    // The first argument counts nanoseconds, so 10'000'000 is 10 ms.
    ASSERT_EQ(timer.Set(10'000'000, 0, 0), 0); // 10 ms
    ASSERT_EQ(set.Wait(&result), 0);
    EXPECT_EQ(result, 1u);
}

TEST(CGWaitSetTest, RefusesBadCountsAndIndices)
{
    CGEvent event;
    CGWaitSet set;
    unsigned result = 0;
    // Errors return 1, and Add and Wait fail before Init has set a count.
    EXPECT_EQ(set.Add(0, &event), 1); // before Init
    EXPECT_EQ(set.Wait(&result), 1);
    EXPECT_EQ(set.Init(0), 1);
    EXPECT_EQ(set.Init(-3), 1);
    ASSERT_EQ(set.Init(2), 0);
    // With a count of 2, only slots 0 and 1 are valid.
    EXPECT_EQ(set.Add(-1, &event), 1);
    EXPECT_EQ(set.Add(2, &event), 1);
    EXPECT_EQ(set.Add(1, &event), 0);
}

TEST(CGEventTest, IsAutoResetSoOneSignalWakesOneWait)
{
    CGEvent event;
    CGWaitableTimer timer;
    CGWaitSet set;
    set.Init(2);
    set.Add(0, &event);
    set.AddTimer(1, &timer);
    event.Signal();
    unsigned result = 99;
    set.Wait(&result);
    EXPECT_EQ(result, 0u);
    // The event was consumed: the next wait is woken by the timer, not it.
    timer.Set(20'000'000, 0, 0);
    set.Wait(&result);
    EXPECT_EQ(result, 1u);
}

TEST(CGWaitableTimerTest, OneShotFiresOnceAfterItsDueTime)
{
    CGWaitableTimer timer;
    CGEvent never;
    CGWaitSet set;
    set.Init(1);
    set.AddTimer(0, &timer);
    const auto start = std::chrono::steady_clock::now();
    // 200 ms. The check below allows 1 ms of early wake-up and up to 1.5 s of lateness.
    ASSERT_EQ(timer.Set(200'000'000, 0, 0), 0);
    unsigned result = 99;
    ASSERT_EQ(set.Wait(&result), 0);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(result, 0u);
    EXPECT_GE(elapsed, 199ms);
    EXPECT_LT(elapsed, 1500ms);
    // It does not fire again.
    const SyncHandle handles[] = {*timer.GetHandle()};
    // A further 300 ms with no signal shows that a period of 0 fires only once.
    EXPECT_EQ(WaitForAnyObject(1, handles, 300), WAIT_TIMEOUT);
}

TEST(CGWaitableTimerTest, PeriodicTimerKeepsFiringUntilCancelled)
{
    CGWaitableTimer timer;
    ASSERT_EQ(timer.Set(5'000'000, 20'000'000, 0), 0); // first after 5 ms, then every 20 ms
    const SyncHandle handles[] = {*timer.GetHandle()};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(WaitForAnyObject(1, handles, 1000), 0u);
    // After three firings, Cancel stops the timer, so a 100 ms wait then times out.
    ASSERT_EQ(timer.Cancel(), 0);
    EXPECT_EQ(WaitForAnyObject(1, handles, 100), WAIT_TIMEOUT);
}

TEST(CGWaitableTimerTest, AbsoluteDueTimeInThePastFiresAtOnce)
{
    CGWaitableTimer timer;
    // 100-ns units since 1601 make nanoseconds × 100; 1 is long past.
    ASSERT_EQ(timer.Set(100, 0, 1), 0);
    const SyncHandle handles[] = {*timer.GetHandle()};
    EXPECT_EQ(WaitForAnyObject(1, handles, 1000), 0u);
}
