/*
 * Joins the prefix and the text, and passes no context object once the behaviour is destroyed.
 */
#include "utilities/logging_behaviour.h"

namespace Sorvane::Utilities {

void LoggingBehaviour::Write(engine::LogType type, std::string_view message) const {
    engine::Log::Write(type, GetPrefix().append(message),
                       IsDestroyed() ? nullptr : &GetSceneObject());
}

} // namespace Sorvane::Utilities
