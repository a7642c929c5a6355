#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/reactive/event.h"

namespace Pennick::Common {

/// Work for a TaskQueue; `T` is the task's own class. A task raises one of the two events itself,
/// with `shared_from_this()`. The queue lets go of it inside that call.
template <class T>
class ITask : public std::enable_shared_from_this<T> {
public:
    virtual ~ITask() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;

    engine::Event<std::shared_ptr<T>> Complete;
    engine::Event<std::shared_ptr<T>> Error;
};

enum class TaskQueueMode {
    /// A task that fails is dropped.
    RunAll = 0,
    StopOnComplete = 1,
    StopOnError = 2,
};

/// The low 31 bits of the system's millisecond counter.
int TickCount();

/// Runs tasks first in, first out, a bounded number at a time. It is stopped at first, and stops
/// again when it runs dry. Tasks report on the thread that drives the queue. A task whose Start
/// throws is logged and counts as failed.
template <class TTask>
class TaskQueue {
public:
    using TaskPtr = std::shared_ptr<TTask>;

    /// A `maxThreads` below 1 counts as 1.
    explicit TaskQueue(int maxThreads = 1, TaskQueueMode mode = TaskQueueMode::RunAll)
        : _maxThreads(std::max(maxThreads, 1)), _mode(mode) {}
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    /// Running tasks go on, unheard.
    virtual ~TaskQueue() {
        for (const TaskPtr& task : _runningTasks) {
            Unhook(*task);
        }
    }

    void Start() {
        if (!std::exchange(_running, true)) {
            FillSlots();
        }
    }

    /// Running tasks go on, but no new one starts.
    void Stop() { _running = false; }

    /// Also stops the running tasks. Waiting ones stay queued.
    void StopImmediately() {
        _running = false;
        StopRunningTasks();
    }

    /// Drops every task, stopping the running ones. A started queue stays started.
    void Clear() {
        _queuedTasks.clear();
        StopRunningTasks();
    }

    /// These three throw std::invalid_argument for a null task.
    virtual TaskPtr Add(TaskPtr task) {
        _queuedTasks.push_back(NotNull(task));
        FillSlots();
        return task;
    }

    virtual TaskPtr AddFront(TaskPtr task) {
        _queuedTasks.push_front(NotNull(task));
        FillSlots();
        return task;
    }

    /// Stops the task if it is running.
    void Remove(TaskPtr task) {
        if (const auto waiting = std::ranges::find(_queuedTasks, NotNull(task));
            waiting != _queuedTasks.end()) {
            _queuedTasks.erase(waiting);
        } else if (Release(task)) {
            task->Stop();
            FillSlots();
        }
    }

    int TaskCount() const { return RunningTasks() + QueuedTasks(); }
    int RunningTasks() const { return static_cast<int>(_runningTasks.size()); }
    int QueuedTasks() const { return static_cast<int>(_queuedTasks.size()); }
    bool IsRunning() const { return _running; }
    std::vector<TaskPtr> GetRunningTasks() const { return _runningTasks; }
    /// The TickCount at which each running task started.
    const std::vector<int>& GetRunningTasksTimeStart() const { return _runningTasksTimeStart; }

    /// The running tasks, then the waiting ones.
    std::vector<TaskPtr> GetAllTasks() const {
        std::vector<TaskPtr> tasks = _runningTasks;
        tasks.insert(tasks.end(), _queuedTasks.begin(), _queuedTasks.end());
        return tasks;
    }

    /// With null when the queue has run dry; in StopOnComplete mode, with the task that stopped it.
    engine::Event<TaskPtr> Complete;
    /// In StopOnError mode, with the task that failed.
    engine::Event<TaskPtr> Error;

protected:
    virtual void OnTaskComplete(TaskPtr task) {
        End(task, TaskQueueMode::StopOnComplete, Complete);
    }

private:
    static const TaskPtr& NotNull(const TaskPtr& task) {
        if (!task) {
            throw std::invalid_argument("\"task\" is null");
        }
        return task;
    }

    void OnTaskError(TaskPtr task) { End(task, TaskQueueMode::StopOnError, Error); }

    void End(const TaskPtr& task, TaskQueueMode stoppingMode,
             const engine::Event<TaskPtr>& report) {
        if (!Release(task)) {
            return;
        }
        if (_mode == stoppingMode) {
            StopImmediately();
            report(task);
        } else {
            FillSlots();
        }
    }

    void FillSlots() {
        while (_running && !_queuedTasks.empty() && RunningTasks() < _maxThreads) {
            StartNextTask();
        }
        if (_running && _runningTasks.empty()) {
            _running = false;
            Complete(nullptr);
        }
    }

    void StartNextTask() {
        const TaskPtr task = std::move(_queuedTasks.front());
        _queuedTasks.pop_front();
        task->Complete.Add(this, &TaskQueue::OnTaskComplete);
        task->Error.Add(this, &TaskQueue::OnTaskError);
        _runningTasks.push_back(task);
        _runningTasksTimeStart.push_back(TickCount());
        try {
            task->Start();
        } catch (...) {
            // A task that cannot start has failed, and must not keep its slot.
            engine::Log::CurrentException();
            OnTaskError(task);
        }
    }

    /// False when the task is not running here.
    bool Release(const TaskPtr& task) {
        const auto index = std::ranges::find(_runningTasks, task) - _runningTasks.begin();
        if (index == RunningTasks()) {
            return false;
        }
        Unhook(*task);
        _runningTasks.erase(_runningTasks.begin() + index);
        _runningTasksTimeStart.erase(_runningTasksTimeStart.begin() + index);
        return true;
    }

    void StopRunningTasks() {
        _runningTasksTimeStart.clear();
        for (const TaskPtr& task : std::exchange(_runningTasks, {})) {
            Unhook(*task);
            task->Stop();
        }
    }

    void Unhook(TTask& task) {
        task.Complete.Remove(this, &TaskQueue::OnTaskComplete);
        task.Error.Remove(this, &TaskQueue::OnTaskError);
    }

    std::deque<TaskPtr> _queuedTasks;
    std::vector<TaskPtr> _runningTasks;
    std::vector<int> _runningTasksTimeStart;
    bool _running = false;
    int _maxThreads;
    TaskQueueMode _mode;
};

} // namespace Pennick::Common
