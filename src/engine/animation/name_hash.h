#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace engine {

/// The name of an animator's state or parameter, reduced to a number that is quick to compare.
/// Any text converts to one: `constexpr NameHash IsRunning = "IsRunning";`.
class NameHash {
public:
    constexpr NameHash() = default;

    template <std::convertible_to<std::string_view> Text>
    constexpr NameHash(const Text& name) {
        for (const char letter : std::string_view(name)) {
            _value = (_value ^ static_cast<unsigned char>(letter)) * FnvPrime;
        }
    }

    constexpr bool operator==(const NameHash&) const = default;

private:
    static constexpr std::uint64_t FnvOffset = 0xcbf29ce484222325;
    static constexpr std::uint64_t FnvPrime = 0x100000001b3;

    std::uint64_t _value = FnvOffset;
};

} // namespace engine
