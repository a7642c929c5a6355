#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class RosterBase;

/// A member's place in a Roster. The member keeps it, and so leaves at the latest when it dies.
class Seat {
public:
    Seat() = default;
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;
    ~Seat() { Leave(); }

    /// Takes constant time; harmless when the seat is not taken.
    void Leave();
    bool IsTaken() const { return _roster != nullptr; }

private:
    friend class RosterBase;

    RosterBase* _roster = nullptr;
    std::size_t _index = 0;
};

/// What a Roster does apart from knowing its members' type.
class RosterBase {
public:
    RosterBase() = default;
    RosterBase(const RosterBase&) = delete;
    RosterBase& operator=(const RosterBase&) = delete;
    ~RosterBase();

    int Count() const { return static_cast<int>(_entries.size() - _vacancies); }
    bool IsEmpty() const { return Count() == 0; }

protected:
    void AddMember(void* member, Seat& seat);

    template <class Visit>
    void VisitMembers(const Visit& visit) {
        CloseRanks();
        struct Walk {
            int& walks;
            ~Walk() { --walks; }
        } walk{++_walks};
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (void* member = _entries[i].member) {
                visit(member);
            }
        }
    }

private:
    friend class Seat;

    struct Entry {
        void* member = nullptr;
        Seat* seat = nullptr;
    };

    void CloseRanks();

    std::vector<Entry> _entries;
    std::size_t _vacancies = 0;
    int _walks = 0;
};

/// The members of a per-frame list, in the order they joined. Members may join and leave during
/// a walk: one that left is skipped, one that joined waits for the next walk.
template <class T>
class Roster : public RosterBase {
public:
    /// A seat that is already taken is left first.
    void Add(T& member, Seat& seat) { AddMember(&member, seat); }

    template <class Visit>
    void ForEach(Visit&& visit) {
        VisitMembers([&](void* member) { visit(*static_cast<T*>(member)); });
    }
};

} // namespace engine
