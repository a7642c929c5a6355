#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <list>
#include <stdexcept>
#include <vector>

namespace Pennick::Utils {

/// A stack of bounded size whose front is its top. It is walked from the top down.
template <class T>
class ExtendedStack {
public:
    explicit ExtendedStack(int maxSize = std::numeric_limits<int>::max()) : _maxSize(maxSize) {}

    int Count() const { return static_cast<int>(_items.size()); }
    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }
    /// A default `T` when the stack is empty.
    T Peek() const { return _items.empty() ? T{} : _items.front(); }
    std::vector<T> ToArray() const { return {begin(), end()}; }

    /// Adds at the top; beyond the maximum the bottom item falls out.
    void Push(T item) {
        _items.push_front(std::move(item));
        if (Count() > _maxSize) {
            _items.pop_back();
        }
    }

    /// Adds at the bottom; beyond the maximum the top item falls out.
    void Add(T item) {
        _items.push_back(std::move(item));
        if (Count() > _maxSize) {
            _items.pop_front();
        }
    }

    /// Throws std::logic_error when the stack is empty.
    T Pop() {
        if (_items.empty()) {
            throw std::logic_error("the stack is empty");
        }
        T top = std::move(_items.front());
        _items.pop_front();
        return top;
    }

    /// Replaces the top. Throws std::logic_error when the stack is empty.
    void PushOverride(T item) {
        Pop();
        _items.push_front(std::move(item));
    }

    /// Removes the first equal item.
    void Remove(const T& item) {
        if (const auto found = std::find(begin(), end(), item); found != end()) {
            _items.erase(found);
        }
    }

    /// An empty predicate empties the stack.
    void RemoweAll(const std::function<bool(const T&)>& predicate) {
        _items.remove_if([&](const T& item) { return !predicate || predicate(item); });
    }

    void Clear() { _items.clear(); }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    int _maxSize;
    std::list<T> _items;
};

} // namespace Pennick::Utils
