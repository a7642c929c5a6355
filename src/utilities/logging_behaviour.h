#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace Sorvane::Utilities {

/// A value that can be logged: text, an Object, a pointer or Ref to one (by its label), a named
/// enumeration value, or anything else that fmt can write.
template <class Message>
concept TextForm =
    std::convertible_to<const Message&, std::string_view> ||
    std::same_as<Message, std::nullptr_t> || std::derived_from<Message, engine::Object> ||
    (std::is_pointer_v<Message> &&
     std::derived_from<std::remove_cv_t<std::remove_pointer_t<Message>>, engine::Object>) ||
    requires(const Message& message) { message.Get()->Label(); } || engine::NamedEnum<Message> ||
    fmt::is_formattable<Message>::value;

/// The text form of a message. Nothing at all, an empty pointer or a Ref to nothing is empty.
template <TextForm Message>
std::string TextOf(const Message& message) {
    if constexpr (std::same_as<Message, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_pointer_v<Message> &&
                         std::convertible_to<const Message&, std::string_view>) {
        return message != nullptr ? std::string(message) : std::string();
    } else if constexpr (std::convertible_to<const Message&, std::string_view>) {
        return std::string(std::string_view(message));
    } else if constexpr (std::derived_from<Message, engine::Object>) {
        return message.Label();
    } else if constexpr (std::is_pointer_v<Message>) {
        return message != nullptr ? message->Label() : std::string();
    } else if constexpr (requires { message.Get()->Label(); }) {
        return message ? message.Get()->Label() : std::string();
    } else if constexpr (engine::NamedEnum<Message>) {
        return engine::NameOf(message);
    } else {
        return fmt::format("{}", message);
    }
}

/// A behaviour that writes to the engine's log with its class's short name in front.
class LoggingBehaviour : public engine::Behaviour {
    ENGINE_TYPE(LoggingBehaviour, engine::Behaviour)

protected:
    LoggingBehaviour() = default;

    template <TextForm Message>
    void Log(const Message& message) const {
        Write(engine::LogType::Log, TextOf(message));
    }

    template <TextForm Message>
    void LogWarning(const Message& message) const {
        Write(engine::LogType::Warning, TextOf(message));
    }

    template <TextForm Message>
    void LogError(const Message& message) const {
        Write(engine::LogType::Error, TextOf(message));
    }

private:
    std::string GetPrefix() const { return "<b>[" + GetType().Name() + "]:</b> "; }
    void Write(engine::LogType type, std::string_view message) const;
};

} // namespace Sorvane::Utilities
