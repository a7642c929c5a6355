#pragma once

#include <string_view>

/// The slot for a second analytics service. There is none, so nothing is sent.
namespace SecondAnalyticsHelper {

namespace EventNames {

inline constexpr std::string_view Level_start = "Level_start";
inline constexpr std::string_view Level_fail = "Level_fail";

} // namespace EventNames

namespace Track {

inline constexpr bool LogToConsole = false;

inline void PlayerLevel(int /*level*/) {}
inline void LevelStart(int /*level*/) {}
inline void LevelFail(int /*level*/) {}

} // namespace Track
} // namespace SecondAnalyticsHelper
