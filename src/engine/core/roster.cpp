/*
 * Lets members join and leave a list while it is walked: a leaver only blanks its entry, and
 * compaction waits until no walk is running.
 */
#include "engine/core/roster.h"

namespace engine {

void Seat::Leave() {
    if (_roster != nullptr) {
        _roster->_entries[_index] = {};
        ++_roster->_vacancies;
        _roster = nullptr;
    }
}

RosterBase::~RosterBase() {
    for (const Entry& entry : _entries) {
        if (entry.seat != nullptr) {
            // A seat may outlive its roster and must not reach into it afterwards.
            entry.seat->_roster = nullptr;
        }
    }
}

void RosterBase::AddMember(void* member, Seat& seat) {
    seat.Leave();
    // A roster that nobody walks must not grow with those who have left.
    if (2 * _vacancies > _entries.size()) {
        CloseRanks();
    }
    seat._roster = this;
    seat._index = _entries.size();
    _entries.push_back({member, &seat});
}

void RosterBase::CloseRanks() {
    // Moving entries during a walk would shift the indexes it steps through.
    if (_vacancies == 0 || _walks > 0) {
        return;
    }
    std::erase_if(_entries, [](const Entry& entry) { return entry.seat == nullptr; });
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        _entries[i].seat->_index = i;
    }
    _vacancies = 0;
}

} // namespace engine
