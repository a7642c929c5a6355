/*
 * Walks the words of a command line from front to back. `NextOption` takes one word and remembers
 * it; the caller then asks for that option's value, if it has one, and errors quote the remembered
 * option. The words are views, so the strings behind them must outlive the reader.
 */
#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace desktop {

/// Reads a command line option by option. What is wrong with it is thrown as std::invalid_argument,
/// in one plain sentence.
class Arguments {
public:
    /// `words` leaves out the program's name.
    explicit Arguments(std::span<const std::string_view> words) : _rest(words) {}

    /// Nothing at the end.
    std::optional<std::string_view> NextOption() {
        return _rest.empty() ? std::nullopt : std::optional(_option = Take());
    }

    [[noreturn]] void RefuseOption() const {
        throw std::invalid_argument(
            fmt::format(R"(there is no option "{}"; --help lists them)", _option));
    }

    /// These three take the option's value.
    std::string_view Text() {
        // A word that starts with "--" counts as the next option, so `--save-dir --log` is refused
        // instead of naming a folder "--log".
        if (_rest.empty() || _rest.front().empty() || _rest.front().starts_with("--")) {
            throw std::invalid_argument(fmt::format("{} needs a value", _option));
        }
        return Take();
    }

    template <class Integer>
    Integer Number(Integer least) {
        const std::string_view text = Text();
        const std::optional<Integer> number = Parse<Integer>(text);
        // With a `least` of 0, "12" passes, while "12x", "-1" and a number too large for `Integer`
        // are refused.
        if (!number || *number < least) {
            throw std::invalid_argument(fmt::format(
                R"({} takes a whole number from {} up, not "{}")", _option, least, text));
        }
        return *number;
    }

    /// A width and a height in pixels.
    std::pair<int, int> Size() {
        constexpr int ShortestSide = 64;
        constexpr int LongestSide = 8192;
        const std::string_view text = Text();
        const auto parseSide = [&](std::string_view side) {
            // An unreadable side becomes 0, which the range check below refuses along with the
            // rest.
            const int pixels = Parse<int>(side).value_or(0);
            if (pixels < ShortestSide || pixels > LongestSide) {
                throw std::invalid_argument(
                    fmt::format(R"({} takes WxH, each from {} to {}, not "{}")", _option,
                                ShortestSide, LongestSide, text));
            }
            return pixels;
        };
        // "800x600" splits into "800" and "600". Without an "x" the first side is the whole text
        // and the second is empty, which fails.
        const std::size_t cross = text.find('x');
        return {parseSide(text.substr(0, cross)),
                parseSide(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
    }

private:
    template <class Integer>
    static std::optional<Integer> Parse(std::string_view text) {
        Integer number = 0;
        const char* end = text.data() + text.size();
        // Parsing stops at the first character that doesn't fit, so only a stop at the very end
        // means that the whole text was a number.
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
    }

    // Shortens `_rest` and returns the front of the old span. `_rest` must not be empty.
    std::string_view Take() { return std::exchange(_rest, _rest.subspan(1)).front(); }

    std::span<const std::string_view> _rest;
    std::string_view _option;
};

} // namespace desktop
