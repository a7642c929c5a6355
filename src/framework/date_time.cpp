/*
 * Converts between local and universal date-times and packs them into 64 bits. Both directions
 * rest on the system's zone offset for an instant. Going from local to universal has to search for
 * that offset, because a local time can occur twice when the clocks go back. The kind records
 * which of the two passes is meant.
 */
#include "framework/date_time.h"

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>

namespace Tarnwick::Common {
namespace {

constexpr int KindShift = 62;
constexpr std::int64_t TickRange = std::int64_t{1} << KindShift;
constexpr std::int64_t TicksPerDay = DateTime::TicksPerSecond * 60 * 60 * 24;

/// How far the local clock is ahead of the universal one at this instant, in ticks.
std::int64_t ZoneOffsetAt(std::int64_t universalTicks) {
    const std::time_t instant = universalTicks / DateTime::TicksPerSecond -
                                DateTime::UnixEpochTicks / DateTime::TicksPerSecond;
    std::tm local{};
    // localtime_r need not reread the zone setting by itself, so a changed one is picked up here.
    tzset();
    localtime_r(&instant, &local);
    return local.tm_gmtoff * DateTime::TicksPerSecond;
}

/// The instant at which the local clock shows `ticks`; the first or the second, where it does
/// twice.
std::int64_t InstantOf(std::int64_t ticks, bool firstPass) {
    // A day to either side clears any zone offset, so these are the offsets around a nearby clock
    // change.
    const std::int64_t before = ZoneOffsetAt(ticks - TicksPerDay);
    const std::int64_t after = ZoneOffsetAt(ticks + TicksPerDay);
    const std::int64_t preferred = firstPass ? before : after;
    const std::int64_t other = firstPass ? after : before;
    // The preferred offset counts only if it really applies at the instant it yields. When +2 h
    // turns to +1 h at 03:00, 02:30 gives 00:30 universal for the first pass and 01:30 for the
    // second.
    return ticks - (ZoneOffsetAt(ticks - preferred) == preferred ? preferred : other);
}

bool IsLocal(DateTime::Kind kind) {
    return kind >= DateTime::Kind::Local;
}

} // namespace

DateTime DateTime::Now() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime{UnixEpochTicks + sinceEpoch.count(), Kind::Universal}.ToLocalTime();
}

DateTime DateTime::FromBinary(std::int64_t packed) {
    const auto kind = static_cast<Kind>(static_cast<std::uint64_t>(packed) >> KindShift);
    const std::int64_t ticks = packed & (TickRange - 1);
    DateTime time{ticks, kind};
    if (IsLocal(kind)) {
        // East of the prime meridian the earliest local times lie before the first universal tick.
        const bool hasWrapped = ticks > TickRange - TicksPerDay;
        // ToBinary's mask turns -1 into TickRange - 1; subtracting TickRange restores the negative
        // ticks.
        time = DateTime{hasWrapped ? ticks - TickRange : ticks, Kind::Universal}.ToLocalTime();
    }
    // Checked after the conversion, since the zone offset can carry a time across either end of
    // the calendar.
    if (time.ticks < 0 || time.ticks > MaxTicks) {
        throw std::out_of_range(std::to_string(packed) + " is no date-time of the calendar");
    }
    return time;
}

std::int64_t DateTime::ToBinary() const {
    // The universal ticks already tell the two passes apart, so the repeated hour needs no kind of
    // its own here; ToLocalTime finds it again.
    const Kind storedKind = IsLocal(kind) ? Kind::Local : kind;
    const std::int64_t storedTicks = IsLocal(kind) ? ToUniversalTime().ticks : ticks;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(storedKind) << KindShift) |
           (storedTicks & (TickRange - 1));
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == Kind::Universal) {
        return *this;
    }
    return {InstantOf(ticks, kind == Kind::LocalRepeatedHour), Kind::Universal};
}

DateTime DateTime::ToLocalTime() const {
    if (IsLocal(kind)) {
        return *this;
    }
    const std::int64_t shown = ticks + ZoneOffsetAt(ticks);
    // Plain Local means the second pass. If looking the shown time up that way leads to another
    // instant, this one was the first.
    return {shown, InstantOf(shown, false) == ticks ? Kind::Local : Kind::LocalRepeatedHour};
}

} // namespace Tarnwick::Common
