#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/roster.h"
#include "engine/math/vector.h"

namespace engine {

class Collider;
class LayerMatrix;

/// Finds the trigger contacts of each physics step and delivers those that are new. It tests only
/// pairs of which one side has a listener and one side has changed, so a crowd that moves as one
/// costs nothing for its own overlaps.
class ContactFinder {
public:
    void Step(Roster<Collider>& colliders, const LayerMatrix& layers);

private:
    /// A box along the axes, around one collider or several, and what holds for any of them.
    struct Region {
        Vec3 min;
        Vec3 max;
        bool hasChanged = false;
        bool hasTrigger = false;

        void Include(const Region& other);
        bool MayHaveNewsWith(const Region& other) const;
    };

    struct Candidate {
        Region region;
        bool isListening = false;
        Collider* collider = nullptr;
    };

    struct Contact {
        /// The colliders' serials, lower first.
        std::pair<std::uint64_t, std::uint64_t> key;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    /// Colliders that were enabled one after the other tend to stand together, so runs of this
    /// many are ruled out by one test, with nothing to keep sorted.
    static constexpr std::size_t BatchSize = 16;

    void Survey(Collider& collider, bool forceChange);
    void KeepUnchangedContacts();
    void FindContactsOf(std::size_t listenerIndex, const LayerMatrix& layers);
    void DeliverNewContacts() const;

    /// These three last for one search, and are kept for their memory.
    std::vector<Candidate> _candidates;
    std::vector<Region> _batches;
    std::vector<std::size_t> _listeners;
    /// Both in the order of their keys.
    std::vector<Contact> _contacts;
    std::vector<Contact> _previousContacts;
    std::uint32_t _layersRevision = 0;
};

} // namespace engine
