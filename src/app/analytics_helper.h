#pragma once

/// Reports the rounds to the analytics service. A level counts from 0 here, and from 1 there.
namespace AnalyticsHelper::Track {

/// Whether each event is also written to the log; true at first.
bool LogToConsole();
void SetLogToConsole(bool enabled);

void LevelStart(int level);
void LevelCompleted(int level);
void LevelFailed(int level);

} // namespace AnalyticsHelper::Track
