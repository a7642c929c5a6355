/*
 * Gives each object an id on construction and withdraws it on retirement, which is what turns its
 * Refs false. Table slots are reused, but every registration takes a fresh generation, so an old
 * id does not match a slot's new tenant.
 */
#include "engine/core/object.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/core/demangle.h"
#include "engine/core/ref.h"
#include "engine/core/runtime_internals.h"

namespace engine {

Object::Object() : _id(Runtime::Current().Inside().objects.Add(*this)) {}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // The destructor calls this again after an earlier Retire, so only the first call acts.
    if (std::exchange(_destroyed, true)) {
        return;
    }
    if (ObjectTable* table = ObjectTable::_current) {
        table->Remove(_id);
    }
    // Comes after the removal, so whatever runs while the owned work ends already finds the Refs
    // false.
    _owned.reset();
}

// Counting on from the nanosecond clock keeps a Ref that outlives its run false in the next one.
ObjectTable::ObjectTable()
    : _lastGeneration(
          std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count()) {}

ObjectId ObjectTable::Add(Object& object) {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<std::uint32_t>(_slots.size()));
        _slots.emplace_back();
    }
    const ObjectId id{_freeSlots.back(), ++_lastGeneration};
    _freeSlots.pop_back();
    _slots[id.slot] = {&object, id.generation};
    return id;
}

void ObjectTable::Remove(ObjectId id) {
    // A stale id is ignored, which keeps a slot from entering the free list twice.
    if (Find(id) != nullptr) {
        _slots[id.slot] = {};
        _freeSlots.push_back(id.slot);
    }
}

Object& CopyMap::Target(const Object& original) const {
    Object* copy = CopyOf(original);
    return copy != nullptr ? *copy : *ObjectTable::Current()->Find(original.Id());
}

void ThrowDeadReference(const std::type_info& type, bool wasSet) {
    const std::string name = Demangle(type.name());
    throw std::logic_error(wasSet ? "the " + name + " that is used here has been destroyed"
                                  : "the reference to a " + name + " is not set");
}

} // namespace engine
