/*
 * Parses the digits into one integer and splits it into four channels.
 */
#include "engine/math/hex_color.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> ParseHexColor(std::string_view text) {
    constexpr std::size_t OpaqueLength = 7;
    constexpr std::size_t FullLength = 9;
    const bool hasAlpha = text.size() == FullLength;
    std::uint32_t bits = 0;
    // The prefix test comes first, so skipping one character is valid even for empty text. Parsing
    // must reach the end, which rejects stray characters.
    if (!text.starts_with('#') || (text.size() != OpaqueLength && !hasAlpha) ||
        std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        return std::nullopt;
    }
    // "#ff8000" becomes 0xff8000ff, so both lengths share the shifts below.
    bits = hasAlpha ? bits : bits << 8 | 0xff;
    const auto channel = [bits](int shift) {
        return static_cast<float>(bits >> shift & 0xff) / 255;
    };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace engine
