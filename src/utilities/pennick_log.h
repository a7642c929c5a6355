#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "utilities/extended_stack.h"

namespace Pennick::Utils {

/// The studio's log facade. Its own operations are silent. Before the first scene it switches the
/// engine's log output off, and from then on keeps the latest errors and exceptions.
class PennickLog : public engine::Behaviour {
    ENGINE_TYPE(PennickLog, engine::Behaviour)

public:
    static constexpr int BufferSize = 100;

    /// One captured entry.
    struct Message {
        /// "[Type] condition : stack trace".
        std::string ToString() const;
        /// The same in a rich-text colour that tells the type.
        std::string ToColoredString() const;

        engine::LogType Type = engine::LogType::Log;
        std::string Condition;
        engine::CallStack StackTrace;
    };

    static void Describe(engine::TypeBuilder<PennickLog>& type);

    static void Log(const auto& /*message*/, const engine::Object* /*context*/ = nullptr) {}
    static void LogWarning(std::string_view, const engine::Object* /*context*/ = nullptr) {}
    static void LogError(std::string_view, const engine::Object* /*context*/ = nullptr) {}
    static void LogFormat(std::string_view /*format*/, const auto&...) {}
    static void LogWarningFormat(std::string_view /*format*/, const auto&...) {}
    static void LogErrorFormat(std::string_view /*format*/, const auto&...) {}
    static void LogException(const std::exception&) {}

    static bool GUIEnabled();
    static void SetGUIEnabled(bool enabled);
    /// Whether the engine's messages are being captured.
    static bool HandlingEnabled();
    static void SetHandlingEnabled(bool value);
    /// The most verbose type that is kept. Exceptions always are.
    static engine::LogType LogFilter();
    static void SetLogFilter(engine::LogType type);

    /// Newest first.
    static const ExtendedStack<Message>& Messages();
    static void Clear();

private:
    static void Init();
    static void HandleLog(const engine::LogMessage& message);
    static void RemoveAll(const std::function<bool(const Message&)>& predicate);

    void OnDestroyed() override { SetHandlingEnabled(false); }
};

} // namespace Pennick::Utils
