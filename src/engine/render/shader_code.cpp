/*
 * Turns shader text into words and reads its declarations along the different paths that its
 * conditionals allow. Read() first splices lines and blanks comments, keeping for each character
 * its offset in the file, so that lines can still be named afterwards. It then gathers the words
 * of ordinary lines into a run, which is read by each open Way as soon as a directive or the end
 * of the text comes. Expanded() applies a way's own macros to that run, and Way::Read() cuts the
 * result into statements for the listener. Directives fork, end and merge the ways or change their
 * macros, so the run before one has to be read first.
 */
#include "engine/render/shader_code.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/asset.h"
#include "engine/core/text_place.h"

namespace engine {
namespace {

/// Past this many different ways through a file's conditionals, the further ones are not read;
/// the compiler's own list of what a variant uses still finds what they declare.
constexpr std::size_t MostWays = 256;
/// Far more than any shader's macros make of a stretch of code, and less than would stall a load.
constexpr std::size_t MostExpandedTokens = 100'000;

// The dot counts as part of a word, so that `1.5` is one token; `v.xyz` is one as well. The cast
// is needed because std::isalnum is undefined for a negative char, which a byte above 127 can be.
bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

/// A text together with the offset in the file of each of its characters.
struct Traced {
    std::string text;
    // Runs in step with `text`: Add() grows both by one, so from[i] is the place in the file of
    // text[i].
    std::vector<std::size_t> from;

    void Add(char c, std::size_t at) {
        text += c;
        from.push_back(at);
    }
};

/// Every line end as "\n", with each `\` at a line's end spliced to the next line.
Traced Spliced(std::string_view file) {
    Traced spliced;
    spliced.text.reserve(file.size());
    for (std::size_t at = 0; at < file.size(); ++at) {
        const char c = file[at];
        const bool crlf = c == '\r' && at + 1 < file.size() && file[at + 1] == '\n';
        // The backslash and the line end after it are both dropped. `at` stops on the last
        // character of that line end, two further on for "\r\n" and one for a single mark, and the
        // loop steps past it. A backslash that ends the file is kept.
        if (c == '\\' && at + 1 < file.size() && (file[at + 1] == '\n' || file[at + 1] == '\r')) {
            at += file.substr(at + 1, 2) == "\r\n" ? 2 : 1;
        } else if (!crlf) {
            spliced.Add(c == '\r' ? '\n' : c, at);
        }
    }
    return spliced;
}

/// Each comment as one space.
Traced WithoutComments(const Traced& code, std::string_view file, std::string_view fileName) {
    const std::string_view text = code.text;
    Traced kept;
    kept.text.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, 2) == "//") {
            kept.Add(' ', code.from[at]);
            // Stops at the line end without taking it, so that the next line stays a line of its
            // own. A comment on the last line runs to the end of the text.
            at = std::min(text.find('\n', at), text.size());
        } else if (text.substr(at, 2) == "/*") {
            const std::size_t end = text.find("*/", at + 2);
            if (end == std::string_view::npos) {
                throw AssetError(fmt::format("{}:{}: the comment that begins here has no end",
                                             fileName, LineIn(file, code.from[at])));
            }
            kept.Add(' ', code.from[at]);
            at = end + 2;
        } else {
            kept.Add(text[at], code.from[at]);
            ++at;
        }
    }
    return kept;
}

// ShaderTokens() gives each mark on its own, so `##` arrives here as two tokens.
bool IsPaste(const ShaderCodeReader::Tokens& tokens, std::size_t at) {
    return at + 1 < tokens.size() && tokens[at] == "#" && tokens[at + 1] == "#";
}

/// A macro's body with each `a ## b` made one token `ab`.
ShaderCodeReader::Tokens Pasted(const ShaderCodeReader::Tokens& body) {
    ShaderCodeReader::Tokens out;
    for (std::size_t at = 0; at < body.size(); ++at) {
        if (IsPaste(body, at) && !out.empty() && at + 2 < body.size()) {
            // The joined token stays at the back of `out`, so a chain grows from the left: `a ## b
            // ## c` becomes `ab`, then `abc`. A paste with nothing on one side of it is left as it
            // stands.
            out.back() += body[at + 2];
            at += 2;
        } else {
            out.push_back(body[at]);
        }
    }
    return out;
}

/// The tokens with the macros expanded, none within its own expansion.
ShaderCodeReader::Tokens Expanded(const ShaderCodeReader::Tokens& tokens,
                                  const ShaderMacros& macros, std::set<std::string>& expanding) {
    ShaderCodeReader::Tokens out;
    for (std::size_t at = 0; at < tokens.size();) {
        const std::string& token = tokens[at];
        const auto macro = macros.find(token);
        // Three kinds of word stay as they are: one that is no macro, one whose macro is being
        // expanded already, and a function macro's name without a parenthesis after it. The second
        // ends recursion: `#define A A + 1` makes `A + 1` of `A`, and no more.
        if (macro == macros.end() || expanding.contains(token) ||
            (macro->second.isFunction && (at + 1 >= tokens.size() || tokens[at + 1] != "("))) {
            out.push_back(token);
            ++at;
            continue;
        }
        ShaderCodeReader::Tokens body = macro->second.body;
        ++at;
        if (macro->second.isFunction) {
            // The arguments, split at the commas between the outer parentheses.
            std::vector<ShaderCodeReader::Tokens> arguments(1);
            int depth = 0;
            for (++at; at < tokens.size(); ++at) {
                const std::string& t = tokens[at];
                if (t == ")" && depth == 0) {
                    ++at;
                    break;
                }
                // Commas inside inner parentheses do not split: `MAX(f(a, b), c)` has two
                // arguments, `f(a, b)` and `c`. Empty parentheses give one empty argument.
                depth += t == "(" ? 1 : t == ")" ? -1 : 0;
                if (t == "," && depth == 0) {
                    arguments.emplace_back();
                } else {
                    arguments.back().push_back(t);
                }
            }
            const std::vector<std::string>& parameters = macro->second.parameters;
            ShaderCodeReader::Tokens substituted;
            for (std::size_t b = 0; b < body.size(); ++b) {
                const std::string& t = body[b];
                const auto parameter = std::ranges::find(parameters, t);
                const auto index = static_cast<std::size_t>(parameter - parameters.begin());
                // An argument that is pasted to its neighbour is pasted as it is written.
                const bool pasted = IsPaste(body, b + 1) || (b >= 2 && IsPaste(body, b - 2));
                // Where the call has fewer arguments than the macro has parameters, the name of a
                // parameter left over stays in the body.
                if (parameter != parameters.end() && index < arguments.size()) {
                    // With `#define JOIN(a, b) a ## b`, both parameters stand beside the paste, so
                    // `JOIN(x, 1)` becomes `x1` even if `x` is a macro itself. Elsewhere the
                    // argument is expanded before it goes in, while its macro is not yet in
                    // `expanding`.
                    const ShaderCodeReader::Tokens argument =
                        pasted ? arguments[index] : Expanded(arguments[index], macros, expanding);
                    substituted.insert(substituted.end(), argument.begin(), argument.end());
                } else {
                    substituted.push_back(t);
                }
            }
            body = std::move(substituted);
        }
        body = Pasted(body);
        expanding.insert(token);
        const ShaderCodeReader::Tokens expansion = Expanded(body, macros, expanding);
        // The name is barred only while its own body is read; the same macro may be used again
        // further along the line.
        expanding.erase(token);
        out.insert(out.end(), expansion.begin(), expansion.end());
        // Checked after each macro and at each depth, so that growth is stopped on its way up.
        // Seventeen macros, the first of two words and each other one twice the one before, would
        // make 131,072 words and end here. The file's name is not known at this point, so Read()
        // turns the exception into an AssetError.
        if (out.size() > MostExpandedTokens) {
            throw std::length_error("too many tokens");
        }
    }
    return out;
}

/// Where one way through the file has got to.
struct Way {
    // The words since the last statement ended. They outlast a call of Read(), as do the depth and
    // the macros, so a declaration may go on past a directive.
    ShaderCodeReader::Tokens statement;
    /// Of the braces around what is passed over: a function's, a struct's or a block's body.
    int depth = 0;
    bool inFunction = false;
    ShaderMacros macros;

    // Ways that are equal in all their fields will read the rest of the file alike, so AddWays()
    // keeps one of them. A branch that only holds whole declarations thus adds no way after its
    // `#endif`.
    bool operator==(const Way&) const = default;

    void Read(const ShaderCodeReader::Tokens& tokens, ShaderCodeReader::Listener& listener) {
        std::set<std::string> expanding;
        for (const std::string& token : Expanded(tokens, macros, expanding)) {
            if (depth > 0) {
                depth += token == "{" ? 1 : token == "}" ? -1 : 0;
                if (depth == 0 && inFunction) {
                    statement.clear();
                } else if (depth == 0) {
                    // The statement goes on after the body: `uniform Lights { vec4 a; } lights;`
                    // is heard as `uniform Lights { } lights`. A function has no `;` to end it, so
                    // its head is dropped instead, or it would run into the next declaration.
                    statement.insert(statement.end(), {"{", "}"});
                }
            } else if (token == ";") {
                if (!statement.empty()) {
                    listener.OnStatement(statement);
                }
                statement.clear();
            } else if (token == "{") {
                // A closing parenthesis just before the brace marks a function; a struct or a
                // block has a name there.
                inFunction = !statement.empty() && statement.back() == ")";
                depth = 1;
            } else {
                statement.push_back(token);
            }
        }
    }
};

// Eight `#ifdef`s that each define a macro of their own make 256 ways. After a ninth there are
// still 256, as the limit is reached before the ways that skip it are added.
void AddWays(std::vector<Way>& to, const std::vector<Way>& ways) {
    for (const Way& way : ways) {
        if (to.size() < MostWays && std::ranges::count(to, way) == 0) {
            to.push_back(way);
        }
    }
}

/// An open `#if` and its branches.
struct Conditional {
    // `before` holds the ways as they were at the `#if`, from which each branch starts afresh;
    // `after` gathers those that come out of the branches.
    std::vector<Way> before;
    std::vector<Way> after;
    /// Once a branch is sure to be taken, none after it is.
    bool decided = false;
};

/// Whether a condition holds for every variant: only a number can say so.
std::optional<bool> Certainly(const ShaderCodeReader::Tokens& condition) {
    // `0` and `00` are false and `1` is true. A name gives no answer, even where the file defines
    // it as a number, and neither does anything of more than one token.
    if (condition.size() == 1 && !condition[0].empty() &&
        std::ranges::all_of(condition[0], [](char c) { return std::isdigit(c) != 0; })) {
        return condition[0].find_first_not_of('0') != std::string::npos;
    }
    return std::nullopt;
}

/// `#define NAME body` or `#define NAME(parameters) body`.
std::pair<std::string, ShaderMacro> Definition(std::string_view directive) {
    std::size_t at = directive.find("define") + std::string_view("define").size();
    while (at < directive.size() && IsBlank(directive[at])) {
        ++at;
    }
    std::size_t end = at;
    while (end < directive.size() && IsWordCharacter(directive[end])) {
        ++end;
    }
    ShaderMacro macro;
    const std::string name(directive.substr(at, end - at));
    std::string_view body = directive.substr(end);
    // Only a parenthesis that touches the name begins parameters: `#define A(x) x` is a function,
    // while `#define A (x)` has the body `(x)`, because its text here starts with a space.
    if (body.starts_with('(')) {
        macro.isFunction = true;
        // Without a closing parenthesis, the rest of the line counts as parameters and the body is
        // empty; the two std::min calls keep the cuts inside the text.
        const std::size_t close = std::min(body.find(')'), body.size());
        for (std::string& parameter : ShaderTokens(body.substr(1, close - 1))) {
            if (parameter != ",") {
                macro.parameters.push_back(std::move(parameter));
            }
        }
        body = body.substr(std::min(close + 1, body.size()));
    }
    macro.body = ShaderTokens(body);
    return {name, std::move(macro)};
}

} // namespace

std::vector<std::string> ShaderTokens(std::string_view code) {
    std::vector<std::string> tokens;
    for (std::size_t at = 0; at < code.size();) {
        if (std::isspace(static_cast<unsigned char>(code[at])) != 0) {
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        if (IsWordCharacter(code[at])) {
            while (end < code.size() && IsWordCharacter(code[end])) {
                ++end;
            }
        }
        tokens.emplace_back(code.substr(at, end - at));
        at = end;
    }
    return tokens;
}

ShaderMacroSets ShaderCodeReader::Read(std::string_view text, std::string_view fileName,
                                       Listener& listener) {
    const Traced code = WithoutComments(Spliced(text), text, fileName);
    // Made from the text as written, since the offsets in `code.from` count there and not in the
    // spliced code.
    TextPlaces places(text);
    std::vector<Way> ways(1);
    std::vector<Conditional> open;
    // Words collect over many lines, so that a macro call or a declaration may be spread over
    // them.
    Tokens run;
    const auto readRun = [&] {
        try {
            for (Way& way : ways) {
                way.Read(run, listener);
            }
        } catch (const std::length_error&) {
            throw AssetError(fmt::format("{}: its macros make more than {} words of the code",
                                         fileName, MostExpandedTokens));
        }
        run.clear();
    };
    const std::string_view all = code.text;
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find('\n', start), all.size());
        const std::string_view line = all.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(" \t\v\f");
        if (first == std::string_view::npos || line[first] != '#') {
            const Tokens tokens = ShaderTokens(line);
            if (!tokens.empty()) {
                listener.OnCode(places.LineAt(code.from[start + first]));
            }
            run.insert(run.end(), tokens.begin(), tokens.end());
            start = end + 1;
            continue;
        }
        // The code so far belongs to the macros and the branch that held before this directive.
        readRun();
        const std::string_view directive = line.substr(first);
        const int firstLine = places.LineAt(code.from[start + first]);
        const int lastLine = places.LineAt(code.from[std::min(end, all.size()) - 1]);
        start = end + 1;
        const Tokens words = ShaderTokens(directive.substr(1));
        const std::string name = words.empty() ? "" : words[0];
        // A lone `#` has no words, and the std::min keeps the start from passing the end.
        const Tokens condition(words.begin() + std::min<std::ptrdiff_t>(1, words.size()),
                               words.end());
        if (name == "if" || name == "ifdef" || name == "ifndef") {
            open.push_back({ways, {}, false});
            const std::optional<bool> holds =
                name == "if" ? Certainly(condition) : std::optional<bool>();
            open.back().decided = holds == true;
            // With no ways left, the code of the branch makes no statements and its macros are not
            // kept, though OnCode() and OnDirective() still hear of it. A condition that is not
            // certain leaves the ways as they are.
            if (holds == false) {
                ways.clear();
            }
        } else if ((name == "elif" || name == "else") && !open.empty()) {
            Conditional& conditional = open.back();
            AddWays(conditional.after, ways);
            const std::optional<bool> holds =
                name == "else" ? std::optional(true) : Certainly(condition);
            // `decided` is read here before the next line sets it. The other way round, an `#else`
            // would count as decided by itself and lose its own branch.
            ways = conditional.decided || holds == false ? std::vector<Way>() : conditional.before;
            conditional.decided = conditional.decided || holds == true;
        } else if (name == "endif" && !open.empty()) {
            Conditional& conditional = open.back();
            AddWays(conditional.after, ways);
            // If no branch is sure to be taken, a variant may pass all of them by, so the ways
            // from before the `#if` go on as well.
            if (!conditional.decided) {
                AddWays(conditional.after, conditional.before);
            }
            ways = std::move(conditional.after);
            open.pop_back();
        } else if (name == "define" && words.size() > 1) {
            const auto [macroName, macro] = Definition(directive);
            for (Way& way : ways) {
                way.macros[macroName] = macro;
            }
        } else if (name == "undef" && words.size() > 1) {
            for (Way& way : ways) {
                way.macros.erase(words[1]);
            }
        }
        // Each directive is heard, even in a branch that no variant takes, as the keywords
        // that it tests are the material's to choose.
        if (const ShaderMacroSets* brought = listener.OnDirective(directive, firstLine, lastLine)) {
            // What one way through the included file defines and another does not.
            std::vector<Way> forked;
            // Two ways and three sets make up to six. A macro that is brought in replaces the
            // way's own of the same name.
            for (const Way& way : ways) {
                for (const ShaderMacros& macros : *brought) {
                    Way fork = way;
                    for (const auto& [macroName, macro] : macros) {
                        fork.macros[macroName] = macro;
                    }
                    AddWays(forked, {fork});
                }
            }
            ways = std::move(forked);
        }
    }
    // No directive follows the last run to have it read. A statement that still lacks its `;`
    // after this is not heard.
    readRun();
    // Conditionals left open are closed here from the innermost outwards, so the ways out of one
    // become the end of the branch around it.
    while (!open.empty()) {
        AddWays(open.back().after, ways);
        AddWays(open.back().after, open.back().before);
        ways = std::move(open.back().after);
        open.pop_back();
    }
    ShaderMacroSets macros;
    for (const Way& way : ways) {
        if (std::ranges::count(macros, way.macros) == 0) {
            macros.push_back(way.macros);
        }
    }
    // At least one set is given, even an empty one: an including file forks its ways by these
    // sets, and an empty list would leave it none.
    return macros.empty() ? ShaderMacroSets(1) : macros;
}

} // namespace engine
