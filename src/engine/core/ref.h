#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

[[noreturn]] void ThrowDeadReference(const std::type_info& type, bool wasSet);

/// How to keep hold of an Object beyond one call. It is false once the object is destroyed, and
/// using it then throws std::logic_error. `T` may be incomplete where the Ref is only declared,
/// and may be an interface that Objects implement.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) {
        if constexpr (std::is_base_of_v<Object, U>) {
            _id = object != nullptr ? static_cast<const Object*>(object)->Id() : ObjectId();
        } else {
            _id = object != nullptr ? dynamic_cast<const Object&>(*object).Id() : ObjectId();
        }
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _id(other.Id()) {}

    /// Null when the Ref was never set or its object is destroyed.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(Find());
        } else {
            return dynamic_cast<T*>(Find());
        }
    }

    T& operator*() const {
        T* object = Get();
        if (object == nullptr) {
            ThrowDeadReference(typeid(T), !IsEmpty());
        }
        return *object;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return Find() != nullptr; }

    /// Whether the Ref was never set, as opposed to having lost its object.
    bool IsEmpty() const { return _id.generation == 0; }
    ObjectId Id() const { return _id; }

    /// Two Refs to one object stay equal after its destruction, so a Ref can be a key.
    bool operator==(const Ref& other) const { return _id == other._id; }

private:
    Object* Find() const {
        const ObjectTable* table = ObjectTable::Current();
        return table != nullptr ? table->Find(_id) : nullptr;
    }

    ObjectId _id;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

} // namespace engine

/// For lookups only: the order of a hashed container differs from run to run.
template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return ref.Id().generation; }
};
