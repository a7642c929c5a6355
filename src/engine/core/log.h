#pragma once

#include <string>
#include <string_view>

#include "engine/core/call_stack.h"
#include "engine/core/enums.h"

namespace engine {

class Object;
template <class... Args>
class Event;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
ENGINE_ENUM(LogType, Error, Assert, Warning, Log, Exception)

struct LogMessage {
    LogType type = LogType::Log;
    std::string text;
    /// Where in the scene the context object is; empty without one.
    std::string context;
    CallStack stack;

    /// Type, text and context on one line.
    std::string Summary() const;
};

/// The run's log. Its output is standard error.
namespace Log {

void Write(LogType type, std::string_view text, const Object* context = nullptr);
void Info(std::string_view text, const Object* context = nullptr);
void Warning(std::string_view text, const Object* context = nullptr);
void Error(std::string_view text, const Object* context = nullptr);
/// Logs the exception that is being handled.
void CurrentException(const Object* context = nullptr);

bool IsOutputEnabled();
void SetOutputEnabled(bool enabled);

/// Hears every message, also while the output is switched off.
Event<const LogMessage&>& Hook();

} // namespace Log

/// Runs `work` and logs what it throws, so that the frame goes on.
template <class Work>
void Guarded(const Object* context, Work&& work) {
    try {
        work();
    } catch (...) {
        Log::CurrentException(context);
    }
}

} // namespace engine
