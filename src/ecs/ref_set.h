#pragma once

#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"

namespace Quellum::Core {

/// A set of objects in the order they were added. Adding and removing take constant time, also in
/// the middle of a walk: that skips who has left or been destroyed, and misses who has joined.
template <class T>
class RefSet {
public:
    class Walk {
    public:
        explicit Walk(const RefSet& set) : _set(set), _end(set._members.size()) {
            ++_set._walks;
            SkipAbsent();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() { --_set._walks; }

        engine::Ref<T> operator*() const { return _set._members[_index]; }
        bool operator==(std::default_sentinel_t) const { return _index == _end; }

        void operator++() {
            ++_index;
            SkipAbsent();
        }

    private:
        void SkipAbsent() {
            while (_index < _end && !_set._members[_index]) {
                ++_index;
            }
        }

        const RefSet& _set;
        std::size_t _index = 0;
        std::size_t _end;
    };

    int Count() const { return static_cast<int>(_places.size()); }
    bool Contains(const engine::Ref<T>& member) const { return _places.contains(member); }

    /// False when it is a member already.
    bool Add(const engine::Ref<T>& member) {
        CloseGaps();
        const bool isNew = _places.emplace(member, _members.size()).second;
        if (isNew) {
            _members.push_back(member);
        }
        return isNew;
    }

    /// False when it is no member.
    bool Remove(const engine::Ref<T>& member) {
        const auto place = _places.extract(member);
        if (place) {
            _members[place.mapped()] = nullptr;
        }
        return !place.empty();
    }

    void Clear() {
        _places.clear();
        _members.assign(_members.size(), nullptr);
    }

    Walk begin() const { return Walk(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    void CloseGaps() {
        if (_walks == 0 && _members.size() > 2 * _places.size()) {
            std::erase_if(_members, [](const engine::Ref<T>& member) { return member.IsEmpty(); });
            for (std::size_t i = 0; i < _members.size(); ++i) {
                _places[_members[i]] = i;
            }
        }
    }

    std::vector<engine::Ref<T>> _members;
    std::unordered_map<engine::Ref<T>, std::size_t> _places;
    mutable int _walks = 0;
};

} // namespace Quellum::Core
