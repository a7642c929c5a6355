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
    std::string problem;
};

/// A picture that is refused: its fault.
class SvgError : public std::runtime_error {
public:
    /// The fault at `at` in `svg`; an offset of npos has no line.
    SvgError(std::string_view svg, std::size_t at, std::string problem);

    const SvgFault& Fault() const { return _fault; }
    /// Where the fault is in the text; npos for none.
    std::size_t At() const { return _at; }

private:
    SvgFault _fault;
    std::size_t _at;
};

/// How deep elements may lie within each other, copies that a <use> draws included: far deeper
/// than a picture drawn by hand, and shallow enough to be read and written by calls within calls.
inline constexpr std::size_t SvgMostDepth = 256;

/// One attribute of an element as written: `fill="red"`.
struct SvgAttribute {
    std::string_view name;
    /// With its character references, such as "&amp;", replaced.
    std::string value;
    /// Where the value begins in the text.
    std::size_t at = 0;
    /// Whether the value is the text as written, so that a place within it is one in the text.
    bool literal = true;
};

/// An element of a picture, as the text nests it.
struct SvgElement {
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    std::string_view name;
    /// Where its tag begins in the text.
    std::size_t at = 0;
    std::vector<SvgAttribute> attributes;
    /// Positions in the list of elements, in the order written.
    std::vector<std::size_t> children;
    /// None for an element outside every other.
    std::size_t parent = None;
    /// Its text and character data as written, each with where it begins: a <style>'s sheet.
    std::vector<std::pair<std::string_view, std::size_t>> text;

    /// The attribute of that name; null without one.
    const SvgAttribute* Attribute(std::string_view attribute) const;
};

/// Every element of the picture in the order in which its tag begins: a parent before its
/// children. Comments, the prolog and the doctype are passed over. Throws SvgError for a picture
/// that is not whole: a tag, comment or element that does not end, an element closed out of turn,
/// an attribute without a quoted value, elements deeper than SvgMostDepth.
std::vector<SvgElement> ReadSvgElements(std::string_view svg);

} // namespace engine
