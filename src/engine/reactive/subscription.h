#pragma once

#include <memory>
#include <vector>

namespace engine {

class Object;
class SubscriptionGroup;

/// Something that goes on until it is disposed: a handler on a stream, a timer, a coroutine.
class Disposable : public std::enable_shared_from_this<Disposable> {
public:
    Disposable() = default;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    virtual ~Disposable() = default;

    void Dispose();
    bool IsDisposed() const { return _disposed; }

protected:
    /// Runs once, with this object kept alive.
    virtual void OnDispose() = 0;

private:
    bool _disposed = false;
};

/// A shared handle on something that goes on until it is disposed. Dropping the handle ends
/// nothing. Disposing is harmless twice, from inside the handler, or after the source is gone.
class Subscription {
public:
    /// An empty handle, which counts as ended.
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Disposable> target) : _target(std::move(target)) {}

    /// A subscription whose disposal runs `action`.
    template <class Action>
    static Subscription OnDispose(Action action) {
        struct Target final : Disposable {
            explicit Target(Action&& onDispose) : run(std::move(onDispose)) {}
            void OnDispose() override { run(); }
            Action run;
        };
        return Subscription(std::make_shared<Target>(std::move(action)));
    }

    void Dispose() const;
    bool IsActive() const { return _target && !_target->IsDisposed(); }
    /// False for an empty handle.
    explicit operator bool() const { return _target != nullptr; }

    /// Two handles are equal when they are on the same thing.
    bool operator==(const Subscription&) const = default;

    /// Ends with the group. Chains, since a subscription may sit in several groups.
    Subscription AddTo(SubscriptionGroup& group) const;
    /// Ends when `owner` is destroyed; at once if it already is.
    Subscription AddTo(Object& owner) const;

private:
    std::shared_ptr<Disposable> _target;
};

/// Subscriptions that end together, at the latest when the group dies. Members that ended
/// elsewhere are shed, so a long-lived group does not grow with them.
class SubscriptionGroup {
public:
    SubscriptionGroup() = default;
    SubscriptionGroup(const SubscriptionGroup&) = delete;
    SubscriptionGroup& operator=(const SubscriptionGroup&) = delete;
    ~SubscriptionGroup() { Clear(); }

    void Add(Subscription subscription);
    /// Disposes every member, oldest first. The group can be filled again.
    void Clear();
    /// How many members have not ended.
    int ActiveCount() const;
    /// Whether `subscription` is a member that has not ended.
    bool Contains(const Subscription& subscription) const;

private:
    std::vector<Subscription> _members;
};

} // namespace engine
