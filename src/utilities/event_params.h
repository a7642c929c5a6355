#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Pennick::Utils {

/// The arguments of a Broadcaster's event, with a read cursor. Copies share the arguments, and
/// each has a cursor of its own. An argument is read as exactly the type it was given as; a string
/// literal as std::string.
class EventParams {
public:
    EventParams() : EventParams(std::vector<std::any>()) {}
    EventParams(std::initializer_list<std::any> args) : EventParams(std::vector(args)) {}
    explicit EventParams(std::vector<std::any> args);

    static EventParams Empty() { return {}; }

    /// Throws std::out_of_range for an index that names no argument.
    const std::any& operator[](std::size_t index) const { return _args->at(index); }
    explicit operator const std::vector<std::any>&() const { return *_args; }
    auto begin() const { return _args->begin(); }
    auto end() const { return _args->end(); }

    /// The default of `T` when the argument is no `T`, or, with an error logged, is not there.
    template <class T>
    T ElementAt(std::size_t index) const {
        const T* value = std::any_cast<T>(Find(index));
        return value != nullptr ? *value : T();
    }

    /// The element at the cursor, which moves on whatever the result.
    template <class T>
    T Next() {
        return ElementAt<T>(_currentPosition++);
    }

    /// The default of `T` when no argument is one.
    template <class T>
    T FirstOf() const {
        for (const std::any& arg : *_args) {
            if (const T* value = std::any_cast<T>(&arg)) {
                return *value;
            }
        }
        return T();
    }

private:
    const std::any* Find(std::size_t index) const;

    std::shared_ptr<const std::vector<std::any>> _args;
    std::uint32_t _currentPosition = 0;
};

} // namespace Pennick::Utils
