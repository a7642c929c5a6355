#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What is wrong with a picture, and the line from 1 where it is.
struct SvgFault {
    int line = 0;
    /// From 1 for a mistake in the markup, which a picture written on one line needs to be found
    /// by; 0 for another mistake, which is named at its line alone.
    int column = 0;
    std::string problem;
};

/// A picture that is refused: its fault.
class SvgError : public std::runtime_error {
public:
    /// The fault at `at` in `svg`; an offset of npos has no line.
    SvgError(std::string_view svg, std::size_t at, std::string problem);
    /// A mistake in the picture's markup at `at`, such as a tag that does not end: its column too.
    static SvgError InMarkup(std::string_view svg, std::size_t at, std::string problem);

    const SvgFault& Fault() const { return _fault; }
    /// Where the fault is in the text; npos for none.
    std::size_t At() const { return _at; }

private:
    SvgError(std::size_t at, SvgFault fault);

    SvgFault _fault;
    std::size_t _at;
};

/// How deep elements may lie within each other, copies that a <use> draws included: far deeper
/// than a picture drawn by hand, and shallow enough to be read and written by calls within calls.
inline constexpr std::size_t SvgMostDepth = 256;

/// A text as the picture means it, with its references such as "&amp;" replaced, and where each
/// of its characters was written.
struct SvgText {
    /// Where what follows a replacement was written.
    struct Move {
        /// In the value.
        std::size_t offset = 0;
        /// In the picture.
        std::size_t at = 0;
        /// Whether the characters from there are as written, or all given by one reference.
        bool literal = true;
    };

    std::string value;
    /// Where the value begins in the picture.
    std::size_t at = 0;
    /// In rising order; none for a value as written.
    std::vector<Move> moves;

    /// Where the character at `offset` in the value was written; for one that a reference gives,
    /// where the reference is.
    std::size_t PlaceOf(std::size_t offset) const;
    /// Where what the value says begins, past its blanks: the place of a mistake in it.
    std::size_t Start() const;
};

/// One attribute of an element: `fill="red"`.
struct SvgAttribute : SvgText {
    std::string_view name;
};

/// An element of a picture, as the text nests it.
struct SvgElement {
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    /// Its name without the prefix that names the SVG namespace, such as "svg:" in <svg:rect>;
    /// with any other prefix as written.
    std::string_view name;
    /// Where its tag begins in the text.
    std::size_t at = 0;
    std::vector<SvgAttribute> attributes;
    /// Positions in the list of elements, in the order written.
    std::vector<std::size_t> children;
    /// None for an element outside every other.
    std::size_t parent = None;
    /// A <style>'s text and character data: its sheet.
    std::vector<SvgText> text;

    /// The attribute of that name; null without one.
    const SvgAttribute* Attribute(std::string_view attribute) const;
};

/// Every element of the picture in the order in which its tag begins: a parent before its
/// children. Comments, the prolog and the doctype are passed over, but for the entities that the
/// doctype declares, which are replaced where they are named. Throws SvgError for a picture that
/// is not whole: a tag, comment or element that does not end, an element closed out of turn, an
/// attribute without a quoted value or given twice, a reference to an entity that is not declared,
/// each a mistake in the markup, at its column too; or for elements deeper than SvgMostDepth, or
/// entities that hold elements or would grow the picture past many times its size.
std::vector<SvgElement> ReadSvgElements(std::string_view svg);

} // namespace engine
