/*
 * Captures engine log messages in a run-scoped state that the static accessors share. A start hook
 * runs Init before the first scene, which creates a lasting host object, resets the state and
 * subscribes HandleLog. While subscribed, HandleLog checks each message against the filter and
 * pushes those that pass. Destroying the component unsubscribes it again.
 */
#include "utilities/pennick_log.h"

#include <fmt/core.h>

#include "engine/core/runtime.h"
#include "engine/reactive/event.h"
#include "engine/scene/scene.h"

namespace Pennick::Utils {

using engine::LogType;

namespace {

struct Capture {
    ExtendedStack<PennickLog::Message> messages{PennickLog::BufferSize};
    LogType filter = LogType::Error;
    bool handlingEnabled = false;
    bool guiEnabled = false;
};

Capture& State() {
    return engine::RunScoped<Capture>();
}

} // namespace

std::string PennickLog::Message::ToString() const {
    return fmt::format("[{0}] {1} : {2}", engine::NameOf(Type), Condition, StackTrace.Text());
}

std::string PennickLog::Message::ToColoredString() const {
    const bool isFailure = Type == LogType::Error || Type == LogType::Exception;
    const char* const color = isFailure ? "red" : (Type == LogType::Warning ? "yellow" : "gray");
    return fmt::format("<color={0}>{1}</color>", color, ToString());
}

void PennickLog::Describe(engine::TypeBuilder<PennickLog>& type) {
    type.StartHook(engine::StartMoment::BeforeFirstScene, &Init);
}

void PennickLog::Init() {
    engine::SceneObject& object =
        engine::Scene::Current().CreateObject("PennickLog [Created in runtime]");
    object.AddComponent<PennickLog>();
    object.KeepAcrossScenes();
    // Must come before SetHandlingEnabled: a later reset would turn the flag back to false while
    // HandleLog stayed subscribed.
    State() = {};
    SetHandlingEnabled(true);
    engine::Log::SetOutputEnabled(false);
}

bool PennickLog::GUIEnabled() {
    return State().guiEnabled;
}

void PennickLog::SetGUIEnabled(bool enabled) {
    State().guiEnabled = enabled;
}

bool PennickLog::HandlingEnabled() {
    return State().handlingEnabled;
}

void PennickLog::SetHandlingEnabled(bool value) {
    State().handlingEnabled = value;
    // Removing first keeps a second call with true from subscribing HandleLog twice, which would
    // store each message twice.
    engine::Log::Hook().Remove(&HandleLog);
    if (value) {
        engine::Log::Hook().Add(&HandleLog);
    }
}

LogType PennickLog::LogFilter() {
    return State().filter;
}

void PennickLog::SetLogFilter(LogType type) {
    State().filter = type;
}

const ExtendedStack<PennickLog::Message>& PennickLog::Messages() {
    return State().messages;
}

void PennickLog::Clear() {
    RemoveAll(nullptr);
}

void PennickLog::RemoveAll(const std::function<bool(const Message&)>& predicate) {
    State().messages.RemoweAll(predicate);
}

void PennickLog::HandleLog(const engine::LogMessage& message) {
    // Types are compared by their order in the enumeration, so with the filter at Error a type
    // ordered after Error is dropped. Exceptions are tested apart, so that no filter can hide
    // them.
    if (message.type == LogType::Exception || message.type <= LogFilter()) {
        State().messages.Push({message.type, message.text, message.stack});
    }
}

} // namespace Pennick::Utils
