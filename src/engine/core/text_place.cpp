#include "engine/core/text_place.h"

#include <algorithm>

namespace engine {
namespace {

bool ContinuesCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

/// The byte order mark that some editors put at the start of a file, and show as nothing.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

TextPlace TextPlaces::At(std::size_t offset) {
    offset = std::min(offset, _text.size());
    if (offset < _counted) {
        _counted = 0;
        _place = {};
    }
    for (; _counted < offset; ++_counted) {
        const char c = _text[_counted];
        // "\r\n" is one line end, counted at its "\n".
        const bool endsLine =
            c == '\n' ||
            (c == '\r' && (_counted + 1 == _text.size() || _text[_counted + 1] != '\n'));
        if (endsLine) {
            ++_place.line;
            _place.column = 1;
        } else if (c != '\r' && !ContinuesCharacter(c) &&
                   (_counted > 0 || !_text.starts_with(ByteOrderMark))) {
            ++_place.column;
        }
    }
    return _place;
}

TextPlace PlaceIn(std::string_view text, std::size_t offset) {
    return TextPlaces(text).At(offset);
}

int LineIn(std::string_view text, std::size_t offset) {
    return PlaceIn(text, offset).line;
}

int LineEndsIn(std::string_view text) {
    return PlaceIn(text, text.size()).line - 1;
}

} // namespace engine
