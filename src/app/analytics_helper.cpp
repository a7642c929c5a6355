/*
 * Reports the start, completion or failure of a level as a progression event. The public calls
 * differ in their status alone and share Send, which echoes the event to the log while the run's
 * switch is on.
 */
#include "app/analytics_helper.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/analytics.h"

namespace AnalyticsHelper::Track {
namespace {

struct State {
    bool logToConsole = true;
};

void Send(engine::ProgressionStatus status, int level) {
    // Level 0 is sent as "1"; the long long operand keeps the largest int from overflowing.
    const std::string name = std::to_string(level + 1LL);
    engine::Analytics::TrackProgression(status, name);
    if (LogToConsole()) {
        engine::Log::Info("[Analytics]: " + engine::NameOf(status) + " -> " + name);
    }
}

} // namespace

bool LogToConsole() {
    return engine::RunScoped<State>().logToConsole;
}

void SetLogToConsole(bool enabled) {
    engine::RunScoped<State>().logToConsole = enabled;
}

void LevelStart(int level) {
    Send(engine::ProgressionStatus::Start, level);
}

void LevelCompleted(int level) {
    Send(engine::ProgressionStatus::Complete, level);
}

void LevelFailed(int level) {
    Send(engine::ProgressionStatus::Fail, level);
}

} // namespace AnalyticsHelper::Track
