#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// A place in a text as an editor shows it: the line and the column, both counted from 1. A line
/// ends at "\n", at "\r\n" or at a lone "\r", so that a file saved with any of them is counted as
/// it looks. A column counts characters, not bytes: each UTF-8 sequence is one, and the byte order
/// mark that may begin a file none.
struct TextPlace {
    int line = 1;
    int column = 1;
};

/// Finds the places of offsets within one text. Asked in rising order, as a parser reads on, it
/// counts each part of the text once; asked for an earlier offset, it counts again from the start.
/// The text must outlive the counter.
class TextPlaces {
public:
    explicit TextPlaces(std::string_view text) : _text(text) {}

    /// The place of the character at `offset`; an offset past the end is the end's place.
    TextPlace At(std::size_t offset);
    /// The line of the character at `offset`.
    int LineAt(std::size_t offset) { return At(offset).line; }

private:
    std::string_view _text;
    std::size_t _counted = 0;
    TextPlace _place;
};

/// The place of `offset` in `text`, counted from its start.
TextPlace PlaceIn(std::string_view text, std::size_t offset);
/// The line of `offset` in `text`, counted from its start.
int LineIn(std::string_view text, std::size_t offset);
/// The number of line ends in `text`, each counted as `TextPlaces` counts them: what a part of a
/// text adds to the line of what follows it.
int LineEndsIn(std::string_view text);

} // namespace engine
