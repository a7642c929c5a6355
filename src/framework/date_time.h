#pragma once

#include <cstdint>

namespace Tarnwick::Common {

/// A date and time of day as a clock shows it, and which clock that is.
struct DateTime {
    enum class Kind {
        Unspecified = 0,
        Universal = 1,
        Local = 2,
        /// Local, in the first pass through the hour that the end of daylight saving repeats.
        LocalRepeatedHour = 3,
    };

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    /// Midnight of 1 January 1970.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    /// In local time.
    static DateTime Now();
    /// The last tick of the year 9999.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    /// Unpacks ToBinary's number; a local time comes back in the device's present time zone.
    /// Throws std::out_of_range for a time before the year 1 or after the year 9999.
    static DateTime FromBinary(std::int64_t packed);

    /// The kind in the top two bits and the ticks below; a local time as the same instant's
    /// universal ticks.
    std::int64_t ToBinary() const;
    /// An unspecified time counts as local.
    DateTime ToUniversalTime() const;
    /// An unspecified time counts as universal.
    DateTime ToLocalTime() const;

    bool operator==(const DateTime&) const = default;

    /// Steps of 100 nanoseconds since midnight of 1 January of year 1.
    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

} // namespace Tarnwick::Common
