/*
 * Ends running things through shared handles, singly or in groups. AddTo files a handle with a
 * group, and an Object gets its own group on first use.
 */
#include "engine/reactive/subscription.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

void Disposable::Dispose() {
    // The flag is set before OnDispose runs, so a nested call from inside it does nothing.
    if (!std::exchange(_disposed, true)) {
        // OnDispose may drop the last handle; this one keeps the object until it returns. The
        // object must be owned by a shared_ptr.
        const auto keepAlive = shared_from_this();
        Guarded(nullptr, [this] { OnDispose(); });
    }
}

void Subscription::Dispose() const {
    if (_target) {
        _target->Dispose();
    }
}

Subscription Subscription::AddTo(SubscriptionGroup& group) const {
    group.Add(*this);
    return *this;
}

Subscription Subscription::AddTo(Object& owner) const {
    if (owner.IsDestroyed()) {
        Dispose();
        return *this;
    }
    if (!owner._owned) {
        owner._owned = std::make_unique<SubscriptionGroup>();
    }
    return AddTo(*owner._owned);
}

void SubscriptionGroup::Add(Subscription subscription) {
    if (!subscription.IsActive()) {
        return;
    }
    // Ended members are swept only when the vector is full: 8 members with 3 active shrink to 3
    // and keep their capacity, 8 active ones get room for 16.
    if (_members.size() == _members.capacity()) {
        std::erase_if(_members, [](const Subscription& member) { return !member.IsActive(); });
        // Room for as many again keeps the sweeps rare.
        _members.reserve(2 * _members.size());
    }
    _members.push_back(std::move(subscription));
}

void SubscriptionGroup::Clear() {
    // Disposing a member may add to this group, clear it, or destroy it.
    for (const Subscription& member : std::exchange(_members, {})) {
        member.Dispose();
    }
}

bool SubscriptionGroup::Contains(const Subscription& subscription) const {
    return subscription.IsActive() && std::ranges::find(_members, subscription) != _members.end();
}

int SubscriptionGroup::ActiveCount() const {
    return static_cast<int>(std::ranges::count_if(_members, &Subscription::IsActive));
}

} // namespace engine
