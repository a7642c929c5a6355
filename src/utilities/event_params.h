#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Pennick::Utils {

/// The arguments of a Broadcaster's event, with a read cursor. Copies share the arguments, and
/// each has a cursor of its own. An argument is read as the type it was given as, a string literal
/// as std::string, and a pointer or shared pointer to a class also as one to any of its bases.
class EventParams {
    template <class T>
    struct SharedPointer : std::false_type {};
    template <class T>
    struct SharedPointer<std::shared_ptr<T>> : std::is_class<T> {};

    template <class T>
    static constexpr bool RawPointer =
        std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>;

public:
    /// One argument, and what it takes to read a pointer to a class as one to a base.
    class Argument {
    public:
        /// Implicit, for a braced list of values of any types.
        template <class T>
        Argument(T value);

    private:
        friend class EventParams;

        std::any _value;
        /// Throws the pointer, for a handler to take it as a pointer to a base.
        void (*_throwPointer)(const std::any&) = nullptr;
        /// What owns the object of a shared pointer.
        std::shared_ptr<const void> (*_owner)(const std::any&) = nullptr;
    };

    EventParams() : EventParams(std::vector<Argument>()) {}
    EventParams(std::initializer_list<Argument> args) : EventParams(std::vector(args)) {}
    explicit EventParams(std::vector<Argument> args);

    static EventParams Empty() { return {}; }

    /// Throws std::out_of_range for an index that names no argument.
    const std::any& operator[](std::size_t index) const { return _values->at(index); }
    explicit operator const std::vector<std::any>&() const { return *_values; }
    auto begin() const { return _values->begin(); }
    auto end() const { return _values->end(); }

    /// The default of `T` when the argument is no `T`, or, with an error logged, is not there.
    template <class T>
    T ElementAt(std::size_t index) const {
        return Exists(index) ? Read<T>(index).value_or(T()) : T();
    }

    /// The element at the cursor, which moves on whatever the result.
    template <class T>
    T Next() {
        return ElementAt<T>(_currentPosition++);
    }

    /// The default of `T` when no argument is one.
    template <class T>
    T FirstOf() const {
        for (std::size_t index = 0; index < _values->size(); ++index) {
            if (std::optional<T> value = Read<T>(index)) {
                return *std::move(value);
            }
        }
        return T();
    }

private:
    struct Casts {
        void (*throwPointer)(const std::any&);
        std::shared_ptr<const void> (*owner)(const std::any&);
    };

    /// Logs an error when there is no such argument.
    bool Exists(std::size_t index) const;

    /// Nothing when the argument is no `T`.
    template <class T>
    std::optional<T> Read(std::size_t index) const {
        const std::any& value = (*_values)[index];
        if (const T* exact = std::any_cast<T>(&value)) {
            return *exact;
        }
        const Casts& casts = (*_casts)[index];
        if constexpr (RawPointer<T>) {
            if (casts.owner == nullptr) {
                if (T base = Catch<T>(casts, value)) {
                    return base;
                }
            }
        } else if constexpr (SharedPointer<T>::value) {
            if (casts.owner != nullptr) {
                if (auto* base = Catch<typename T::element_type*>(casts, value)) {
                    return T(std::const_pointer_cast<void>(casts.owner(value)), base);
                }
            }
        }
        return std::nullopt;
    }

    /// Null, also for a null pointer, unless the argument points to a `Base` or to a class
    /// derived from it. A handler matches exactly the pointers that convert to one to a `Base`.
    template <class BasePointer>
    static BasePointer Catch(const Casts& casts, const std::any& value) {
        if (casts.throwPointer != nullptr) {
            try {
                casts.throwPointer(value);
            } catch (BasePointer base) {
                return base;
            } catch (...) {
                // A pointer to another class, or to a class that converts to none.
            }
        }
        return nullptr;
    }

    std::shared_ptr<const std::vector<std::any>> _values;
    std::shared_ptr<const std::vector<Casts>> _casts;
    std::uint32_t _currentPosition = 0;
};

template <class T>
EventParams::Argument::Argument(T value) {
    if constexpr (std::is_same_v<T, std::any>) {
        _value = std::move(value);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        _value = value != nullptr ? std::any(std::string(value)) : std::any(value);
    } else {
        _value = std::move(value);
        if constexpr (RawPointer<T>) {
            _throwPointer = [](const std::any& stored) { throw std::any_cast<T>(stored); };
        } else if constexpr (SharedPointer<T>::value) {
            _throwPointer = [](const std::any& stored) {
                throw std::any_cast<const T&>(stored).get();
            };
            _owner = [](const std::any& stored) -> std::shared_ptr<const void> {
                return std::any_cast<const T&>(stored);
            };
        }
    }
}

} // namespace Pennick::Utils
