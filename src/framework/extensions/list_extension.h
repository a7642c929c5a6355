#pragma once

#include <algorithm>
#include <iterator>
#include <list>
#include <queue>
#include <vector>

#include "ecs/enumerable_extension.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/reactive/collection.h"

// Operations on lists and other sequences. All randomness is the engine's shared generator's.
namespace Tarnwick::Common::Extensions {

namespace IEnumerableExtension = Quellum::Extensions::IEnumerableExtension;

/// Where a random element of the sequence is; its end, with a warning, when it is empty.
auto RandomPosition(auto& sequence) {
    if (std::empty(sequence)) {
        engine::Log::Warning("Trying to get random from empty collection!");
    }
    const auto count = static_cast<int>(std::size(sequence));
    return std::next(std::begin(sequence), engine::Random().Range(0, count));
}

namespace IListExtension {

/// A default `T`, with a warning, for an empty list.
template <class T>
T GetRandomAndRemove(std::vector<T>& list) {
    const auto chosen = RandomPosition(list);
    if (chosen == list.end()) {
        return T{};
    }
    T element = std::move(*chosen);
    list.erase(chosen);
    return element;
}

/// These three throw std::out_of_range for an empty list.
template <class T>
T RandomElement(const std::vector<T>& list) {
    return list.at(engine::Random().Range(0, static_cast<int>(list.size())));
}

decltype(auto) GetFirst(auto& list) {
    return list.at(0);
}

decltype(auto) GetLast(auto& list) {
    return list.at(list.size() - 1);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    const auto count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) {
        std::iter_swap(list.begin() + i, list.begin() + engine::Random().Range(i, count));
    }
}

/// `action` gets a copy of each item, and its index. Items that it appends are visited too.
template <class T>
void For(const std::vector<T>& list, auto action) {
    for (int i = 0; i < std::ssize(list); ++i) {
        action(T(list[i]), i);
    }
}

template <class T>
void ForEach(const std::vector<T>& list, auto action) {
    For(list, [&action](const T& item, int) { action(item); });
}

} // namespace IListExtension

namespace ILinkedListExtension {

using IEnumerableExtension::ForEach;

/// Both give a default `T`, with a warning, for an empty list.
template <class T>
T RandomElement(const std::list<T>& list) {
    const auto chosen = RandomPosition(list);
    return chosen != list.end() ? *chosen : T{};
}

/// Removes the first element that equals the chosen one.
template <class T>
T GetRandomAndRemove(std::list<T>& list) {
    T element = RandomElement(list);
    if (!list.empty()) {
        list.erase(std::ranges::find(list, element));
    }
    return element;
}

} // namespace ILinkedListExtension

namespace QueueExtension {

/// Front to back, leaving the queue as it is.
template <class T>
void ForEach(std::queue<T> queue, auto action) {
    for (; !queue.empty(); queue.pop()) {
        action(queue.front());
    }
}

} // namespace QueueExtension

namespace ReactiveCollectionExtensions {

template <class T>
void ForEach(const engine::Collection<T>& collection, auto action) {
    IListExtension::ForEach(collection.Items(), action);
}

/// Every unordered pair once: (0, 1), (0, 2), ..., (1, 2), ...
template <class T>
void ForEachPair(const engine::Collection<T>& collection, auto action) {
    for (int first = 0; first < collection.Count(); ++first) {
        for (int second = first + 1; second < collection.Count(); ++second) {
            action(T(collection[first]), T(collection[second]));
        }
    }
}

} // namespace ReactiveCollectionExtensions
} // namespace Tarnwick::Common::Extensions
