#pragma once

#include <algorithm>
#include <vector>

#include "engine/reactive/command.h"

namespace engine {

/// A list that announces what is added to it. Adding or removing ends its iterators.
template <class T>
class Collection {
public:
    /// Each new item, once it is in the list.
    Stream<T> Additions() const { return _added.AsStream(); }

    void Add(T item) {
        _items.push_back(item);
        _added.Execute(item);
    }

    /// Removes the first equal item; false when there is none.
    bool Remove(const T& item) {
        const auto found = std::find(_items.begin(), _items.end(), item);
        if (found == _items.end()) {
            return false;
        }
        _items.erase(found);
        return true;
    }

    void Clear() { _items.clear(); }

    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }
    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    const std::vector<T>& Items() const { return _items; }

    /// Throws std::out_of_range for an index that names no item.
    T& operator[](int index) { return _items.at(index); }
    const T& operator[](int index) const { return _items.at(index); }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<T> _items;
    Command<T> _added;
};

} // namespace engine
