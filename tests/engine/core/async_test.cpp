/*
 * Checks how tasks and routines wait, fail and get unwound. A shared counter shows how far a
 * coroutine has come, and its use count shows whether the frame still exists. The Task helpers run
 * up to their first wait when called, so a test usually starts one, drives frames and then reads
 * the counter. Dropping the returned Task does not stop the coroutine, which can still be unwound
 * with its owner or at the end of the run.
 */
#include <gmock/gmock.h>

#include "engine/async/stream_waits.h"
#include "engine/async/task.h"
#include "engine/async/waits.h"
#include "engine/reactive/command.h"
#include "engine/reactive/property.h"
#include "engine/scene/behaviour.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Shared with a coroutine, whose share of it shows whether its frame still exists.
using Counter = std::shared_ptr<int>;

class Worker : public Behaviour {
    ENGINE_TYPE(Worker, Behaviour)

public:
    // The task belongs to this Worker and is unwound with its object, even in the middle of the
    // wait.
    Task<int> CountAfter(FrameWait wait, Counter counter) {
        co_await wait;
        co_return ++*counter;
    }

    // The call itself runs as far as NextFrame, so the first increment comes after the owner's
    // destruction. That wait never resumes, and the second increment is not reached.
    Task<> DestroySelfThenCount(Counter counter) {
        GetSceneObject().DestroyNow();
        ++*counter;
        co_await NextFrame();
        ++*counter;
    }

    // The counter goes up from 0, so the default stopAt of -1 never matches and the loop runs
    // until something outside ends it.
    Routine CountFrames(Counter counter, int stopAt = -1) {
        while (true) {
            if (++*counter == stopAt) {
                StopAllRoutines();
            }
            // After StopAllRoutines the body still runs on to this wait, and ends here.
            co_await NextFrame();
        }
    }
};

// Without waitFirst the exception comes before the caller has the Task; with it, a frame later,
// when the task may already be awaited.
Task<> Throw(bool waitFirst) {
    if (waitFirst) {
        co_await NextFrame();
    }
    throw std::runtime_error("boom");
}

template <class Awaitable>
Task<> CountWhenDone(Awaitable awaitable, Counter counter) {
    // If the awaited work throws, the increment is skipped and the failure becomes this task's
    // own.
    co_await std::move(awaitable);
    ++*counter;
}

Task<int> FirstOf(Stream<int> stream, float timeout) {
    // A timeout gives -1, so a stream that sends -1 itself could not be told apart from it.
    co_return (co_await FirstValueWithin(stream, timeout)).value_or(-1);
}

class AsyncTest : public EngineTest {
protected:
    Counter counter = std::make_shared<int>(0);
};

} // namespace

TEST_F(AsyncTest, WaitsResumeAtTheirMoment) {
    struct Case {
        FrameWait wait;
        float timeScale;
        int frames;
    };
    // Frames last 1/60 s: half a second takes 30 at scale 1 and 60 at scale 0.5, while 30 real
    // seconds take 1800 even at scale 0.
    for (const auto& [wait, timeScale, frames] : {Case{NextFrame(), 0, 1},
                                                  {EndOfFrame(), 1, 1},
                                                  {PhysicsStep(), 1, 2},
                                                  {Seconds(0), 1, 1},
                                                  {Seconds(0.5f), 1, 30},
                                                  {Seconds(0.5f), 0.5f, 60},
                                                  {RealSeconds(30), 0, 1800}}) {
        SCOPED_TRACE(frames);
        NewRun();
        Time::SetScale(timeScale);
        const Task<int> task = Make<Worker>().CountAfter(wait, counter);
        // One frame short of the expected number the task must still be waiting, so resuming too
        // early fails too.
        RunFrames(frames - 1);
        EXPECT_FALSE(task.IsDone());
        RunFrames();
        EXPECT_TRUE(task.IsDone());
    }
}

TEST_F(AsyncTest, AStallCountsAsOneLongestFrameOfGameTime) {
    GetRuntime().Frame(2);
    EXPECT_FLOAT_EQ(Time::Now(Clock::Game), Time::LongestFrame);
    EXPECT_FLOAT_EQ(Time::Now(Clock::Real), 2);
}

TEST_F(AsyncTest, ATaskGoesOnWhileItsOwnerIsInactiveAndIsUnwoundWithIt) {
    Worker& worker = Make<Worker>();
    worker.CountAfter(Seconds(1), counter);
    // The outer task has no owner; it has to end because the one it awaits is unwound.
    CountWhenDone(worker.CountAfter(Seconds(2), counter), counter);
    worker.GetSceneObject().SetActive(false);
    RunFor(1.5f);
    EXPECT_EQ(*counter, 1);

    worker.GetSceneObject().DestroyNow();
    EXPECT_EQ(counter.use_count(), 1) << "the task and its awaiter are both unwound";
    RunFor(1);
    EXPECT_EQ(*counter, 1);
}

TEST_F(AsyncTest, ATaskThatDestroysItsOwnerRunsOnToItsNextWait) {
    Make<Worker>().DestroySelfThenCount(counter);
    RunFrames(2);
    EXPECT_EQ(*counter, 1);
    EXPECT_EQ(counter.use_count(), 1);
}

TEST_F(AsyncTest, TheEndOfTheRunUnwindsTasksWithoutAnOwner) {
    Command<> never;
    CountWhenDone(never.AsStream(), counter);
    CountWhenDone(Seconds(1), counter);
    EndRun();
    EXPECT_EQ(counter.use_count(), 1);
    EXPECT_EQ(*counter, 0);
}

TEST_F(AsyncTest, AFailureIsLoggedOnceByTheLastWhoCouldHaveSeenIt) {
    for (const bool waitFirst : {false, true}) {
        Throw(waitFirst);
        CountWhenDone(Throw(waitFirst), counter);
        const Task<> seen = Throw(waitFirst);
        RunFrames();
        EXPECT_THROW(seen.Result(), std::runtime_error);
    }
    // Each pass logs two failures: the dropped Throw, and the dropped CountWhenDone that took over
    // the inner one. The third is held in seen and comes out through Result, so two passes give
    // four.
    EXPECT_THAT(TakeErrors(), ElementsAre("boom", "boom", "boom", "boom"));
    EXPECT_EQ(*counter, 0);
}

TEST_F(AsyncTest, ARoutineEndsWithItsObjectButNotWithItsBehavioursSwitch) {
    const std::pair<std::function<void(Worker&, RoutineHandle)>, int> cases[] = {
        {[](Worker& worker, RoutineHandle) { worker.SetEnabled(false); }, 3},
        {[](Worker& worker, RoutineHandle) { worker.GetSceneObject().SetActive(false); }, 1},
        {[](Worker& worker, RoutineHandle) { worker.DestroyNow(); }, 1},
        {[](Worker&, RoutineHandle handle) { handle.Stop(); }, 1},
    };
    for (const auto& [interrupt, count] : cases) {
        const Counter frames = std::make_shared<int>(0);
        Worker& worker = Make<Worker>();
        // The first step runs inside StartRoutine, so each count is already 1 here. Only the
        // disabled Behaviour goes on for two frames and reaches 3.
        interrupt(worker, worker.StartRoutine(worker.CountFrames(frames)));
        RunFrames(2);
        EXPECT_EQ(*frames, count);
    }
}

TEST_F(AsyncTest, ARoutineMayStopItselfAndCannotStartOnAnInactiveObject) {
    Worker& worker = Make<Worker>();
    // With 1 the routine stops itself before StartRoutine has returned the handle; with 3, two
    // frames later.
    for (const int stopAt : {1, 3}) {
        *counter = 0;
        const RoutineHandle handle = worker.StartRoutine(worker.CountFrames(counter, stopAt));
        RunFrames(5);
        EXPECT_EQ(*counter, stopAt);
        EXPECT_FALSE(handle.IsRunning());
    }
    worker.GetSceneObject().SetActive(false);
    EXPECT_FALSE(worker.StartRoutine(worker.CountFrames(counter)));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(counter.use_count(), 1);
}

TEST_F(AsyncTest, AStreamsValueResumesAtOnceOrFromThePostedWork) {
    Property<int> ready(7);
    EXPECT_EQ(FirstOf(ready.AsStream(), 1).Result(), 7);

    Command<int> command;
    const Task<int> first = FirstOf(command.AsStream(), 1);
    CountWhenDone(command.First(), counter);
    command.Execute(5);
    EXPECT_EQ(first.Result(), 5);
    // A coroutine awaiting the stream directly resumes in the next frame, although the one using
    // FirstValueWithin already has its value.
    EXPECT_EQ(*counter, 0);
    RunFrames();
    EXPECT_EQ(*counter, 1);

    // Game time stands still, so the timeout has to run on real time. The earlier 5 is not
    // replayed to the new waiter.
    Time::SetScale(0);
    const Task<int> late = FirstOf(command.AsStream(), 1);
    RunFor(1);
    EXPECT_EQ(late.Result(), -1);
}
