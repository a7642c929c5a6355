#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_info.h"

namespace engine {

class Subscription;
class SubscriptionGroup;

/// Names one object for good: no later object ever has the same.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint64_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

/// Anything that a Ref can point at and that can own tasks, tweens and subscriptions.
class Object : public Typed {
    ENGINE_TYPE(Object, Typed)

public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    ObjectId Id() const { return _id; }
    /// A destroyed object's memory lasts to the end of the frame, for the sake of running methods.
    bool IsDestroyed() const { return _destroyed; }
    /// How the log names the object.
    virtual std::string Label() const { return GetType().Name(); }

protected:
    Object();

    /// Makes every Ref to the object false, and ends all that it owns.
    void Retire();

private:
    friend class Subscription;

    ObjectId _id;
    bool _destroyed = false;
    std::unique_ptr<SubscriptionGroup> _owned;
};

/// The live objects of a run, by id.
class ObjectTable {
public:
    ObjectTable();

    /// The table of the current run; null outside one.
    static const ObjectTable* Current() { return _current; }

    Object* Find(ObjectId id) const {
        const bool live = id.slot < _slots.size() && _slots[id.slot].generation == id.generation;
        return live ? _slots[id.slot].object : nullptr;
    }

private:
    friend class Object;
    friend class Runtime;

    struct Slot {
        Object* object = nullptr;
        std::uint64_t generation = 0;
    };

    ObjectId Add(Object& object);
    void Remove(ObjectId id);

    /// Part of the pointer to the current run, kept here so that following a Ref is inlined.
    static inline ObjectTable* _current = nullptr;

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::uint64_t _lastGeneration;
};

} // namespace engine
