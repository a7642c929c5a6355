/*
 * Builds each message with its call stack, prints it to standard error and then hands it to the
 * run's hook. The severity helpers and CurrentException all end in Write, which also works outside
 * a run; the output switch and the hook live in the run's state.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "engine/core/runtime_internals.h"

namespace engine {
namespace {

LogState& State() {
    return Runtime::Current().Inside().log;
}

} // namespace

std::string LogMessage::Summary() const {
    return NameOf(type) + ": " + text + (context.empty() ? "" : " (" + context + ")");
}

void Log::Write(LogType type, std::string_view text, const Object* context) {
    const LogMessage message{type, std::string(text), context != nullptr ? context->Label() : "",
                             CallStack::Capture()};
    Runtime::Internals* run = Runtime::Internals::Find();
    // Outside a run there is no switch to consult, so the message is printed.
    if (run == nullptr || run->log.outputEnabled) {
        std::fprintf(stderr, "%s\n", message.Summary().c_str());
    }
    // A handler that logs or throws must not be called about its own message.
    if (run != nullptr && !std::exchange(run->log.inHook, true)) {
        run->log.hook(message);
        run->log.inHook = false;
    }
}

void Log::Info(std::string_view text, const Object* context) {
    Write(LogType::Log, text, context);
}

void Log::Warning(std::string_view text, const Object* context) {
    Write(LogType::Warning, text, context);
}

void Log::Error(std::string_view text, const Object* context) {
    Write(LogType::Error, text, context);
}

void Log::CurrentException(const Object* context) {
    try {
        // Rethrows the exception in flight to learn its type. This must run while one is being
        // handled, since a bare throw otherwise terminates the program.
        throw;
    } catch (const std::exception& error) {
        Write(LogType::Exception, error.what(), context);
    } catch (...) {
        Write(LogType::Exception, "unknown exception", context);
    }
}

bool Log::IsOutputEnabled() {
    return State().outputEnabled;
}

void Log::SetOutputEnabled(bool enabled) {
    State().outputEnabled = enabled;
}

Event<const LogMessage&>& Log::Hook() {
    return State().hook;
}

} // namespace engine
