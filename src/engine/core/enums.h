#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

/// Gives an enumeration's values their names, for assets and for texts. Put it after the
/// enumeration, in its namespace: `ENGINE_ENUM(FogMode, Linear, Exponential)`.
#define ENGINE_ENUM(Enum, ...)                                             \
    [[maybe_unused]] constexpr auto DescribeEnum(Enum) {                   \
        using enum Enum;                                                   \
        return ::engine::EnumTable(#__VA_ARGS__, std::array{__VA_ARGS__}); \
    }

namespace engine {

template <class Enum, std::size_t Count>
struct EnumTable {
    constexpr EnumTable(std::string_view list, std::array<Enum, Count> all) : values(all) {
        for (std::string_view& name : names) {
            list.remove_prefix(list.find_first_not_of(", "));
            name = list.substr(0, list.find(','));
            list.remove_prefix(name.size());
        }
    }

    std::array<Enum, Count> values;
    std::array<std::string_view, Count> names{};
};

template <class Enum>
concept NamedEnum = requires(Enum value) { DescribeEnum(value); };

template <NamedEnum Enum>
inline constexpr auto EnumTableOf = DescribeEnum(Enum{});

template <NamedEnum Enum>
constexpr std::span<const Enum> EnumValues() {
    return EnumTableOf<Enum>.values;
}

/// The value's name, or its number when it has none.
template <NamedEnum Enum>
std::string NameOf(Enum value) {
    const auto& table = EnumTableOf<Enum>;
    for (std::size_t i = 0; i < table.values.size(); ++i) {
        if (table.values[i] == value) {
            return std::string(table.names[i]);
        }
    }
    return std::to_string(static_cast<long long>(value));
}

} // namespace engine
