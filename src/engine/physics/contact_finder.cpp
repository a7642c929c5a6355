/*
 * Searches for trigger contacts step by step and tells both colliders of those that the last step
 * did not have. Survey first lists every enabled collider with its box and whether it changed,
 * grouped into batches. Contacts between unchanged colliders are then carried over untested, and
 * each listener looks for the rest. Sorting both steps' contacts by key lets one walk through the
 * two lists pick out the new ones.
 */
#include "engine/physics/contact_finder.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/scene/transform.h"

namespace engine {

void ContactFinder::Region::Include(const Region& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
    hasChanged |= other.hasChanged;
    hasTrigger |= other.hasTrigger;
}

// Boxes that merely touch pass. A batch's flags may come from different colliders in it, so a pass
// rules nothing in: each candidate is asked again.
bool ContactFinder::Region::MayHaveNewsWith(const Region& other) const {
    return min.z <= other.max.z && other.min.z <= max.z && min.x <= other.max.x &&
           other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
           (hasChanged || other.hasChanged) && (hasTrigger || other.hasTrigger);
}

void ContactFinder::Step(Roster<Collider>& colliders, const LayerMatrix& layers) {
    _candidates.clear();
    _batches.clear();
    _listeners.clear();
    // A changed matrix marks every collider as changed, so no contact is carried over under the
    // old rules. Those found again keep their keys and are not reported twice.
    const bool layersChanged =
        std::exchange(_layersRevision, layers.Revision()) != layers.Revision();
    colliders.ForEach([&](Collider& collider) { Survey(collider, layersChanged); });

    // With room to spare, the contacts that come and go in a steady run allocate nothing.
    std::swap(_contacts, _previousContacts);
    _contacts.clear();
    _contacts.reserve(4 * _candidates.capacity());

    KeepUnchangedContacts();
    for (const std::size_t listener : _listeners) {
        FindContactsOf(listener, layers);
    }
    std::ranges::sort(_contacts, {}, &Contact::key);
    DeliverNewContacts();
}

void ContactFinder::Survey(Collider& collider, bool forceChange) {
    // The box is measured again only after a change; a collider at rest reuses the stored one.
    Collider::Sighting& seen = collider._sighting;
    const std::uint32_t poseVersion = collider.GetTransform().PoseVersion();
    const int layer = collider.GetSceneObject().Layer();
    seen.hadChanged = forceChange || seen.poseVersion != poseVersion ||
                      seen.revision != collider._revision || seen.layer != layer;
    if (seen.hadChanged) {
        const Bounds bounds = collider.WorldBounds();
        seen = {collider._revision, poseVersion, layer, true, bounds.Min(), bounds.Max()};
    }

    const Region region{seen.min, seen.max, seen.hadChanged, collider.IsTrigger()};
    if (_candidates.size() % BatchSize == 0) {
        _batches.push_back(region);
    } else {
        _batches.back().Include(region);
    }
    const bool isListening = collider._listenerCount > 0;
    if (isListening) {
        // The size before the push is the index that this collider is about to get.
        _listeners.push_back(_candidates.size());
    }
    _candidates.push_back({region, isListening, &collider});
}

void ContactFinder::KeepUnchangedContacts() {
    const auto isUnchanged = [](const Collider* collider) {
        // A disabled collider is not surveyed, so its hadChanged is left from an earlier search
        // and the seat must be checked as well.
        return collider != nullptr && collider->_seat.IsTaken() && !collider->_sighting.hadChanged;
    };
    for (const Contact& contact : _previousContacts) {
        if (isUnchanged(contact.first.Get()) && isUnchanged(contact.second.Get())) {
            _contacts.push_back(contact);
        }
    }
}

void ContactFinder::FindContactsOf(std::size_t listenerIndex, const LayerMatrix& layers) {
    const Region region = _candidates[listenerIndex].region;
    Collider& listener = *_candidates[listenerIndex].collider;
    for (std::size_t batch = 0; batch < _batches.size(); ++batch) {
        if (!region.MayHaveNewsWith(_batches[batch])) {
            continue;
        }
        // The last batch may be short: with 40 candidates, batch 2 runs from 32 to 40, not to 48.
        const std::size_t end = std::min((batch + 1) * BatchSize, _candidates.size());
        for (std::size_t i = batch * BatchSize; i < end; ++i) {
            const Candidate& candidate = _candidates[i];
            // Of two listeners, the earlier one tests the pair.
            if (!region.MayHaveNewsWith(candidate.region) ||
                (candidate.isListening && i <= listenerIndex)) {
                continue;
            }
            Collider& other = *candidate.collider;
            if (layers.Collide(listener._sighting.layer, other._sighting.layer) &&
                listener.WorldSolid().Overlaps(other.WorldSolid())) {
                // Candidates stand in the order they were enabled, so the lower index has the
                // lower serial, and a pair gets the same key whichever side finds it.
                Collider& first = i < listenerIndex ? other : listener;
                Collider& second = i < listenerIndex ? listener : other;
                _contacts.push_back({{first._serial, second._serial}, first, second});
            }
        }
    }
}

// Both lists must be sorted by key. With (1, 4) and (2, 3) before and (1, 4) and (2, 5) now, the
// first is matched, (2, 3) is passed over and (2, 5) is told. The Refs are checked before each
// call because a handler may have destroyed either collider.
void ContactFinder::DeliverNewContacts() const {
    const auto tell = [](const Ref<Collider>& collider, const Ref<Collider>& other) {
        if (collider && other) {
            collider->_entered.Execute(other);
        }
    };
    auto previous = _previousContacts.begin();
    for (const Contact& contact : _contacts) {
        while (previous != _previousContacts.end() && previous->key < contact.key) {
            ++previous;
        }
        if (previous == _previousContacts.end() || previous->key != contact.key) {
            tell(contact.first, contact.second);
            tell(contact.second, contact.first);
        }
    }
}

} // namespace engine
