#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a shader's `#define` makes of a name.
struct ShaderMacro {
    /// With parentheses after its name, even empty ones.
    bool isFunction = false;
    std::vector<std::string> parameters;
    std::vector<std::string> body;

    bool operator==(const ShaderMacro&) const = default;
};

using ShaderMacros = std::map<std::string, ShaderMacro, std::less<>>;
/// The macros at the end of each way through a file, each different set once.
using ShaderMacroSets = std::vector<ShaderMacros>;

/// Reads a shader file in the order of the language's preprocessing (GLSL ES 3.00): line
/// continuations are spliced first, then each comment becomes a space, then lines that begin
/// with `#` are directives. Which branch of a conditional the compiler takes depends on the
/// variant (the keywords, the stage, the pass's modes), so each branch is an alternative: the
/// code is read along every way through them, and what one branch opens another may close.
class ShaderCodeReader {
public:
    using Tokens = std::vector<std::string>;

    /// Hears what the reading meets.
    class Listener {
    public:
        virtual ~Listener() = default;
        /// A declaration or definition outside functions, as its tokens with the file's macros
        /// expanded. A struct's, a block's or a function's body is left out but for its braces,
        /// and a function's body ends its statement. One that two ways read alike comes once
        /// for each.
        virtual void OnStatement(const Tokens& statement) = 0;
        /// Each directive of every branch, as its text without its comments and continuations,
        /// at the file's lines `firstLine` to `lastLine`. Gives the macros that it brings in,
        /// as an include does, or null: each way goes on with each of the sets.
        virtual const ShaderMacroSets* OnDirective(std::string_view directive, int firstLine,
                                                   int lastLine) = 0;
        /// Each line that holds code outside directives, in every branch.
        virtual void OnCode(int /*line*/) {}
    };

    /// Throws AssetError, named at its line, for a comment that has no end. Gives the macros
    /// defined at the end of each way through the file, for a file that includes it.
    static ShaderMacroSets Read(std::string_view text, std::string_view fileName,
                                Listener& listener);
};

/// Names, keywords and numbers as words, and every other mark on its own.
std::vector<std::string> ShaderTokens(std::string_view code);

} // namespace engine
