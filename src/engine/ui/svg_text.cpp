/*
 * Turns short texts from a picture into values: colours into three bytes, lengths into px and
 * opacities into 0 to 1. It also rewrites path data so that the flags of arcs stand apart. The
 * functions share no state. The readers of values trim their text first, then check where the
 * number parser stopped, so that stray characters after a number refuse the whole value instead of
 * being dropped. An unreadable value comes back as nullopt, which leaves it to the caller to name
 * the mistake and its place.
 */
#include "engine/ui/svg_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

// A row of the table below, with red in bits 16 to 23 of `rgb`, green in bits 8 to 15 and blue in
// bits 0 to 7. SvgColour finds rows by binary search, so they must stay in ascending order and in
// lower case: a row out of place could be missed though it is there.
struct NamedColour {
    std::string_view name;
    std::uint32_t rgb;
};

/// The colour names of the web's style sheets, in order.
constexpr NamedColour Names[] = {
    {"aliceblue", 0xf0f8ff},
    {"antiquewhite", 0xfaebd7},
    {"aqua", 0x00ffff},
    {"aquamarine", 0x7fffd4},
    {"azure", 0xf0ffff},
    {"beige", 0xf5f5dc},
    {"bisque", 0xffe4c4},
    {"black", 0x000000},
    {"blanchedalmond", 0xffebcd},
    {"blue", 0x0000ff},
    {"blueviolet", 0x8a2be2},
    {"brown", 0xa52a2a},
    {"burlywood", 0xdeb887},
    {"cadetblue", 0x5f9ea0},
    {"chartreuse", 0x7fff00},
    {"chocolate", 0xd2691e},
    {"coral", 0xff7f50},
    {"cornflowerblue", 0x6495ed},
    {"cornsilk", 0xfff8dc},
    {"crimson", 0xdc143c},
    {"cyan", 0x00ffff},
    {"darkblue", 0x00008b},
    {"darkcyan", 0x008b8b},
    {"darkgoldenrod", 0xb8860b},
    {"darkgray", 0xa9a9a9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xa9a9a9},
    {"darkkhaki", 0xbdb76b},
    {"darkmagenta", 0x8b008b},
    {"darkolivegreen", 0x556b2f},
    {"darkorange", 0xff8c00},
    {"darkorchid", 0x9932cc},
    {"darkred", 0x8b0000},
    {"darksalmon", 0xe9967a},
    {"darkseagreen", 0x8fbc8f},
    {"darkslateblue", 0x483d8b},
    {"darkslategray", 0x2f4f4f},
    {"darkslategrey", 0x2f4f4f},
    {"darkturquoise", 0x00ced1},
    {"darkviolet", 0x9400d3},
    {"deeppink", 0xff1493},
    {"deepskyblue", 0x00bfff},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1e90ff},
    {"firebrick", 0xb22222},
    {"floralwhite", 0xfffaf0},
    {"forestgreen", 0x228b22},
    {"fuchsia", 0xff00ff},
    {"gainsboro", 0xdcdcdc},
    {"ghostwhite", 0xf8f8ff},
    {"gold", 0xffd700},
    {"goldenrod", 0xdaa520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xadff2f},
    {"grey", 0x808080},
    {"honeydew", 0xf0fff0},
    {"hotpink", 0xff69b4},
    {"indianred", 0xcd5c5c},
    {"indigo", 0x4b0082},
    {"ivory", 0xfffff0},
    {"khaki", 0xf0e68c},
    {"lavender", 0xe6e6fa},
    {"lavenderblush", 0xfff0f5},
    {"lawngreen", 0x7cfc00},
    {"lemonchiffon", 0xfffacd},
    {"lightblue", 0xadd8e6},
    {"lightcoral", 0xf08080},
    {"lightcyan", 0xe0ffff},
    {"lightgoldenrodyellow", 0xfafad2},
    {"lightgray", 0xd3d3d3},
    {"lightgreen", 0x90ee90},
    {"lightgrey", 0xd3d3d3},
    {"lightpink", 0xffb6c1},
    {"lightsalmon", 0xffa07a},
    {"lightseagreen", 0x20b2aa},
    {"lightskyblue", 0x87cefa},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xb0c4de},
    {"lightyellow", 0xffffe0},
    {"lime", 0x00ff00},
    {"limegreen", 0x32cd32},
    {"linen", 0xfaf0e6},
    {"magenta", 0xff00ff},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66cdaa},
    {"mediumblue", 0x0000cd},
    {"mediumorchid", 0xba55d3},
    {"mediumpurple", 0x9370db},
    {"mediumseagreen", 0x3cb371},
    {"mediumslateblue", 0x7b68ee},
    {"mediumspringgreen", 0x00fa9a},
    {"mediumturquoise", 0x48d1cc},
    {"mediumvioletred", 0xc71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xf5fffa},
    {"mistyrose", 0xffe4e1},
    {"moccasin", 0xffe4b5},
    {"navajowhite", 0xffdead},
    {"navy", 0x000080},
    {"oldlace", 0xfdf5e6},
    {"olive", 0x808000},
    {"olivedrab", 0x6b8e23},
    {"orange", 0xffa500},
    {"orangered", 0xff4500},
    {"orchid", 0xda70d6},
    {"palegoldenrod", 0xeee8aa},
    {"palegreen", 0x98fb98},
    {"paleturquoise", 0xafeeee},
    {"palevioletred", 0xdb7093},
    {"papayawhip", 0xffefd5},
    {"peachpuff", 0xffdab9},
    {"peru", 0xcd853f},
    {"pink", 0xffc0cb},
    {"plum", 0xdda0dd},
    {"powderblue", 0xb0e0e6},
    {"purple", 0x800080},
    {"red", 0xff0000},
    {"rosybrown", 0xbc8f8f},
    {"royalblue", 0x4169e1},
    {"saddlebrown", 0x8b4513},
    {"salmon", 0xfa8072},
    {"sandybrown", 0xf4a460},
    {"seagreen", 0x2e8b57},
    {"seashell", 0xfff5ee},
    {"sienna", 0xa0522d},
    {"silver", 0xc0c0c0},
    {"skyblue", 0x87ceeb},
    {"slateblue", 0x6a5acd},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xfffafa},
    {"springgreen", 0x00ff7f},
    {"steelblue", 0x4682b4},
    {"tan", 0xd2b48c},
    {"teal", 0x008080},
    {"thistle", 0xd8bfd8},
    {"tomato", 0xff6347},
    {"turquoise", 0x40e0d0},
    {"violet", 0xee82ee},
    {"wheat", 0xf5deb3},
    {"white", 0xffffff},
    {"whitesmoke", 0xf5f5f5},
    {"yellow", 0xffff00},
    {"yellowgreen", 0x9acd32},
};

constexpr std::string_view Blanks = " \t\r\n\f";

// Takes the digits after the '#'. They are read as one number, whose bits are then cut into
// channels, so the count of digits has to be checked first: it alone tells the short form from the
// long one.
std::optional<std::array<std::uint8_t, 3>> Hex(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 6) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
    // The parser stops at the first character that is no hex digit, so "12g" parses as 0x12 with
    // `end` at the 'g' and is refused here.
    if (error != std::errc() || end != digits.end()) {
        return std::nullopt;
    }
    // A short digit stands for itself twice, and 17 is 0x11, so the product repeats it. "#f80"
    // gives 15 * 17 = 255, 8 * 17 = 136 and 0.
    if (digits.size() == 3) {
        const auto twice = [](std::uint32_t digit) {
            return static_cast<std::uint8_t>(digit * 17);
        };
        return std::array{twice(value >> 8), twice((value >> 4) & 0xf), twice(value & 0xf)};
    }
    return std::array{static_cast<std::uint8_t>(value >> 16),
                      static_cast<std::uint8_t>((value >> 8) & 0xff),
                      static_cast<std::uint8_t>(value & 0xff)};
}

/// rgb(r, g, b), each a number to 255 or a percentage, all of one kind.
std::optional<std::array<std::uint8_t, 3>> Rgb(std::string_view inside) {
    std::array<std::uint8_t, 3> rgb{};
    // Empty until the first part has set the kind; the later parts must then agree with it, so
    // "10%, 20, 30" is refused at its second part.
    std::optional<bool> percent;
    for (std::size_t part = 0; part < rgb.size(); ++part) {
        const std::size_t comma = inside.find(',');
        // A comma must follow the first two parts and must not follow the third. This refuses both
        // "1, 2" and "1, 2, 3, 4".
        if ((comma == inside.npos) != (part == rgb.size() - 1)) {
            return std::nullopt;
        }
        std::string_view number = SvgTrimmed(inside.substr(0, comma));
        const bool isPercent = number.ends_with('%');
        if (percent.value_or(isPercent) != isPercent) {
            return std::nullopt;
        }
        percent = isPercent;
        number.remove_suffix(isPercent ? 1 : 0);
        float value = 0;
        const auto [end, error] = std::from_chars(number.begin(), number.end(), value);
        const float most = isPercent ? 100 : 255;
        // from_chars also reads "nan" and "inf". NaN needs its own test because its comparisons
        // with the bounds are both false; infinity fails against `most`.
        if (number.empty() || error != std::errc() || end != number.end() || std::isnan(value) ||
            value < 0 || value > most) {
            return std::nullopt;
        }
        // Rounds to the nearest step, with halves going up: 50% is 0.5 * 255 = 127.5, which
        // becomes 128. The check above keeps the result within a byte.
        rgb[part] = static_cast<std::uint8_t>(std::lround(value / most * 255));
        inside.remove_prefix(comma == inside.npos ? inside.size() : comma + 1);
    }
    return rgb;
}

} // namespace

// The result is a view into the same characters, so it lives no longer than they do. Text of
// blanks alone gives an empty view; past that check the search from the end must find something,
// so its result needs no test.
std::string_view SvgTrimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == text.npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Works on ASCII alone and without the locale, so the bytes of UTF-8 characters pass unchanged and
// the length stays the same.
std::string SvgLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return lower;
}

std::optional<std::array<std::uint8_t, 3>> SvgColour(std::string_view text) {
    text = SvgTrimmed(text);
    if (text.starts_with('#')) {
        return Hex(text.substr(1));
    }
    const std::string lower = SvgLower(text);
    if (lower.starts_with("rgb(") && lower.ends_with(')')) {
        // Cuts the four characters of "rgb(" and the closing bracket, hence size less 5. For
        // "rgb()" that leaves an empty text, which Rgb refuses for want of a comma.
        return Rgb(std::string_view(lower).substr(4, lower.size() - 5));
    }
    const auto named = std::ranges::lower_bound(Names, lower, {}, &NamedColour::name);
    // lower_bound gives the first name not less than the text, which may be a different name or
    // the end of the table, so equality still has to be checked.
    if (named == std::end(Names) || named->name != lower) {
        return std::nullopt;
    }
    return std::array{static_cast<std::uint8_t>(named->rgb >> 16),
                      static_cast<std::uint8_t>((named->rgb >> 8) & 0xff),
                      static_cast<std::uint8_t>(named->rgb & 0xff)};
}

// Splits the text where the number ends and looks up the rest as a unit. A bare number leaves an
// empty rest, which matches the first row, and a blank before the unit, as in "5 px", matches
// none.
std::optional<float> SvgLength(std::string_view text) {
    struct Unit {
        std::string_view name;
        float px;
    };
    // As SVG and CSS fix them: 96 px to the inch.
    constexpr Unit Units[] = {{"", 1},    {"px", 1},          {"pt", 96.0f / 72},
                              {"pc", 16}, {"mm", 96 / 25.4f}, {"cm", 96 / 2.54f},
                              {"in", 96}};
    text = SvgTrimmed(text);
    // A number may be signed; "+5" is 5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    const std::string unit = SvgLower(std::string_view(end, text.end()));
    const auto found = std::ranges::find(Units, unit, &Unit::name);
    // If no number was read, `end` is still at the start and the unit may even be empty, so
    // `error` decides. Infinity and NaN, which from_chars accepts by name, are refused as well.
    if (error != std::errc() || found == std::end(Units) || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    // For example, "12pt" is 12 * 96 / 72 = 16 px.
    return value * found->px;
}

// Unlike a length, a number out of range is no mistake here: it is clamped, so "150%" gives 1 and
// "-0.5" gives 0. The '%' is cut before parsing so that the number has to fill all that is left.
std::optional<float> SvgOpacity(std::string_view text) {
    text = SvgTrimmed(text);
    const bool percent = text.ends_with('%');
    text.remove_suffix(percent ? 1 : 0);
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (text.empty() || error != std::errc() || end != text.end() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return std::clamp(percent ? value / 100 : value, 0.0f, 1.0f);
}

// Copies the data token by token and puts a blank after each number as well as each flag, which
// path data allows. "a5 5 0 011 1" has its "011" written as "0 1 1 ": two flags and the first
// number of the end point.
std::string SvgSpacedArcFlags(std::string_view data) {
    constexpr std::size_t ArcNumbers = 7;
    std::string spaced;
    spaced.reserve(data.size() + data.size() / 4);
    bool arc = false;
    // Counts the numbers since the last command letter. One letter may be followed by several
    // arcs, so the place within an arc is this count modulo 7, and places 3 and 4 are the flags.
    std::size_t number = 0;
    for (std::size_t at = 0; at < data.size();) {
        const char c = data[at];
        const bool isDigit = c >= '0' && c <= '9';
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            // An exponent belongs to its number, and is passed below.
            arc = c == 'a' || c == 'A';
            number = 0;
            spaced += c;
            ++at;
        } else if (arc && (number % ArcNumbers == 3 || number % ArcNumbers == 4) &&
                   (c == '0' || c == '1')) {
            // A flag is one digit, however close the next number stands.
            spaced += c;
            spaced += ' ';
            ++number;
            ++at;
        } else if (isDigit || c == '.' || c == '-' || c == '+') {
            // Finds the end of one number. A sign after the first character ends it, as does a
            // second point, so "1.5.5-3" becomes "1.5", ".5" and "-3".
            std::size_t end = at + 1;
            bool point = c == '.';
            while (end < data.size()) {
                const char d = data[end];
                if (d >= '0' && d <= '9') {
                    ++end;
                } else if (d == '.' && !point) {
                    point = true;
                    ++end;
                } else if ((d == 'e' || d == 'E') && end + 1 < data.size() &&
                           ((data[end + 1] >= '0' && data[end + 1] <= '9') ||
                            ((data[end + 1] == '-' || data[end + 1] == '+') &&
                             end + 2 < data.size() && data[end + 2] >= '0' &&
                             data[end + 2] <= '9'))) {
                    // Passes the 'e' and the sign or digit after it; the loop takes the remaining
                    // digits. An exponent holds no point, so `point` is set to make a later '.'
                    // begin a new number.
                    end += 2;
                    point = true;
                } else {
                    break;
                }
            }
            spaced.append(data.substr(at, end - at));
            spaced += ' ';
            ++number;
            at = end;
        } else {
            // Commas, blanks and whatever else is not part of a number are copied and leave the
            // count alone. Advancing here is what keeps the loop from standing still on them.
            spaced += c;
            ++at;
        }
    }
    return spaced;
}

} // namespace engine
