/*
 * Drives a task queue with jobs that append to one shared string, so that a single comparison
 * checks both which events happened and in what order. The fixture fills each queue with a, b and
 * c, and its handlers add the queue's own events to the same string. Jobs end only when a test
 * calls Finish or Fail, or inside their own Start, so no test waits on time or threads.
 */
#include "utilities/task_queue.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace Pennick::Common {
namespace {

/// Notes "+a" when it is started and "-a" when it is stopped.
struct Job : ITask<Job> {
    Job(std::string jobName, std::string& notes) : name(std::move(jobName)), log(notes) {}

    void Start() override {
        // Noted before the throw, so a failed start still shows in the log.
        log += "+" + name;
        if (throwsOnStart) {
            throw std::runtime_error(name + " cannot start");
        }
        if (isInstant) {
            Finish();
        }
    }
    void Stop() override { log += "-" + name; }
    void Finish() { Complete(shared_from_this()); }
    void Fail() { Error(shared_from_this()); }

    std::string name;
    std::string& log;
    bool isInstant = false;
    bool throwsOnStart = false;
};

class TaskQueueTest : public testing::Test {
protected:
    using JobPtr = std::shared_ptr<Job>;

    /// Queues a, b and c, and notes the queue's own events.
    void Fill(TaskQueue<Job>& queue) {
        // A null job means that the queue ran dry, not that one job ended it.
        queue.Complete.Add([this](JobPtr job) { _log += job ? " done:" + job->name : " dry"; });
        queue.Error.Add([this](JobPtr job) { _log += " error:" + job->name; });
        for (const JobPtr& job : {_a, _b, _c}) {
            queue.Add(job);
        }
    }

    // Declared before the jobs, which hold a reference to it, so that it is destroyed after them.
    std::string _log;
    JobPtr _a = std::make_shared<Job>("a", _log);
    JobPtr _b = std::make_shared<Job>("b", _log);
    JobPtr _c = std::make_shared<Job>("c", _log);
};

TEST_F(TaskQueueTest, TheModeDecidesWhatEndsTheQueue) {
    struct Case {
        TaskQueueMode mode;
        std::string log;
        int left;
    };
    // With two slots, a and b start, and b's failure comes first. RunAll and StopOnComplete pass
    // over it and give the slot to c; StopOnError stops a and leaves c waiting, hence 1 left.
    // Calls on jobs after the queue has ended add nothing.
    for (const auto& [mode, log, left] : {Case{TaskQueueMode::RunAll, "+a+b+c dry", 0},
                                          {TaskQueueMode::StopOnComplete, "+a+b+c-c done:a", 0},
                                          {TaskQueueMode::StopOnError, "+a+b-a error:b", 1}}) {
        _log.clear();
        TaskQueue<Job> queue(2, mode);
        Fill(queue);
        queue.Start();
        _b->Fail();
        _a->Finish();
        _c->Finish();
        EXPECT_EQ(_log, log);
        EXPECT_EQ(queue.TaskCount(), left);
        EXPECT_TRUE(queue.GetRunningTasksTimeStart().empty());
        EXPECT_FALSE(queue.IsRunning());
    }
}

TEST_F(TaskQueueTest, TasksThatFinishInsideStartRunItDryOnce) {
    TaskQueue<Job> queue(2);
    Fill(queue);
    _a->isInstant = _b->isInstant = _c->isInstant = true;
    queue.Start();
    EXPECT_EQ(_log, "+a+b+c dry");
}

TEST_F(TaskQueueTest, ATaskWhoseStartThrowsHasFailedAndGivesItsSlotBack) {
    struct Case {
        TaskQueueMode mode;
        std::string log;
        int running, waiting;
    };
    // The throwing job gets no "-a". Under RunAll its only slot goes to b while c waits; under
    // StopOnError b and c both stay queued.
    for (const auto& [mode, log, running, waiting] :
         {Case{TaskQueueMode::RunAll, "+a+b", 1, 1},
          {TaskQueueMode::StopOnError, "+a error:a", 0, 2}}) {
        _log.clear();
        _a->throwsOnStart = true;
        TaskQueue<Job> queue(1, mode);
        Fill(queue);
        EXPECT_NO_THROW(queue.Start());
        EXPECT_EQ(_log, log);
        EXPECT_EQ(queue.RunningTasks(), running);
        EXPECT_EQ(queue.QueuedTasks(), waiting);
        EXPECT_EQ(queue.GetRunningTasksTimeStart().size(), running);
        EXPECT_TRUE(_a->Complete.IsEmpty() && _a->Error.IsEmpty());
    }
}

TEST_F(TaskQueueTest, TasksCanJumpTheQueueOrLeaveIt) {
    TaskQueue<Job> queue(0);
    Fill(queue);
    queue.Start();
    const JobPtr urgent = queue.AddFront(std::make_shared<Job>("u", _log));
    // Removing the waiting b logs nothing; removing the running a stops it and starts u, ahead of
    // c.
    queue.Remove(_b);
    queue.Remove(_a);
    EXPECT_EQ(queue.GetAllTasks(), (std::vector{urgent, _c}));
    // Stop leaves u without a "-u", and its later finish neither starts c nor reports " dry".
    queue.Stop();
    urgent->Finish();
    EXPECT_EQ(_log, "+a-a+u");
    EXPECT_THROW(queue.Add(nullptr), std::invalid_argument);
}

TEST_F(TaskQueueTest, ATaskThatItNoLongerHoldsCannotReachIt) {
    auto queue = std::make_unique<TaskQueue<Job>>();
    Fill(*queue);
    queue->Start();
    queue->Clear();
    _a->Finish();
    // Clear does not end the run, so c starts as soon as it is added.
    queue->Add(_c);
    queue.reset();
    _c->Finish();
    EXPECT_EQ(_log, "+a-a+c");
    EXPECT_TRUE(_c->Error.IsEmpty());
}

} // namespace
} // namespace Pennick::Common
