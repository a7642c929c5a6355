#include "engine/core/text_place.h"

#include <string_view>

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextPlaceTest, EachKindOfLineEndEndsOneLineAndColumnsCountCharacters) {
    struct Case {
        std::string_view text;
        std::size_t offset;
        int line, column;
    };
    for (const auto [text, offset, line, column] : {
             Case{"ab", 0, 1, 1},
             {"ab", 1, 1, 2},
             {"a\nb", 2, 2, 1},
             {"a\r\nb", 3, 2, 1},
             // The "\n" of a "\r\n" is still on the line that it ends.
             {"a\r\nb", 2, 1, 2},
             {"a\rb\rc", 4, 3, 1},
             {"\r\r\n\n", 4, 4, 1},
             // "é" is two bytes and one character.
             {"\xc3\xa9x", 2, 1, 2},
             // A byte order mark, which an editor shows as nothing, is no character.
             {"\xef\xbb\xbf{x", 4, 1, 2},
             {"\xef\xbb\xbf"
              "a\r\xef\xbb\xbf"
              "b",
              8, 2, 2},
             {"ab", 99, 1, 3},
         }) {
        SCOPED_TRACE(fmt::format("{:?} at {}", text, offset));
        const TextPlace place = PlaceIn(text, offset);
        EXPECT_EQ(place.line, line);
        EXPECT_EQ(place.column, column);
    }
    EXPECT_EQ(LineEndsIn("a\r\nb\rc\n"), 3);
}

TEST(TextPlaceTest, ACounterAskedOutOfOrderCountsAgainFromTheStart) {
    constexpr std::string_view Text = "one\ntwo\r\nthree\rfour";
    TextPlaces places(Text);
    EXPECT_EQ(places.LineAt(Text.find("four")), 4);
    EXPECT_EQ(places.LineAt(Text.find("two")), 2);
    EXPECT_EQ(places.At(Text.find("hree")).column, 2);
    EXPECT_EQ(places.LineAt(Text.find("four")), 4);
}

} // namespace
} // namespace engine
