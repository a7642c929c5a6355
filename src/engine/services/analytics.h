#pragma once

#include <cstddef>
#include <string>

#include "engine/core/enums.h"

namespace engine {

template <class... Args>
class Event;

enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
ENGINE_ENUM(ProgressionStatus, Start, Complete, Fail)

struct ProgressionEvent {
    ProgressionStatus status = ProgressionStatus::Start;
    /// What was started, completed or failed.
    std::string name;

    bool operator==(const ProgressionEvent&) const = default;
};

/// Keeps events as JSON lines in analytics.jsonl in the save folder. Nothing is sent anywhere.
namespace Analytics {

/// A file that would grow past this becomes analytics.old.jsonl, in place of the one before.
inline constexpr std::size_t LargestFileBytes = std::size_t{256} * 1024;

/// Records that a session has begun, once in a run.
void Initialize();
bool IsInitialized();

void TrackProgression(ProgressionStatus status, std::string name);

/// Hears every progression event, also without a save folder.
Event<const ProgressionEvent&>& Hook();

} // namespace Analytics
} // namespace engine
