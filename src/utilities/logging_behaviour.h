#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/behaviour.h"

namespace Sorvane::Utilities {

/// A behaviour that writes to the engine's log with its class's short name in front.
class LoggingBehaviour : public engine::Behaviour {
    ENGINE_TYPE(LoggingBehaviour, engine::Behaviour)

protected:
    LoggingBehaviour() = default;

    void Log(std::string_view message) const { Write(engine::LogType::Log, message); }
    void LogWarning(std::string_view message) const { Write(engine::LogType::Warning, message); }
    void LogError(std::string_view message) const { Write(engine::LogType::Error, message); }

private:
    std::string GetPrefix() const { return "<b>[" + GetType().Name() + "]:</b> "; }
    void Write(engine::LogType type, std::string_view message) const;
};

} // namespace Sorvane::Utilities
