#include "engine/render/shader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/text_place.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_backend.h"
#include "engine/render/shader_code.h"

namespace engine {

void Shader::Describe(TypeBuilder<Shader>& type) {
    type.Mark(FileExtension{".glsl"});
}

namespace {

/// The lines of a file in the text that the compiler is given: file k of a shader, counted from
/// 1 in the order that they first come, has the lines from k times this (or a higher power of
/// ten, past the longest of its files), so that the compiler's line says the file and its line
/// whether or not it names the source string.
constexpr long long FewestLinesPerFile = 1'000'000;
constexpr std::size_t MostFiles = 2000;
/// The highest line that a `#line` directive may give.
constexpr long long MostCompiledLines = std::numeric_limits<int>::max();
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsName(std::string_view token) {
    return !token.empty() && std::isdigit(static_cast<unsigned char>(token[0])) == 0 &&
           std::ranges::all_of(token, [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
           });
}

using Statement = std::vector<std::string>;

/// The index just past the bracket that closes the one at `open`, or the end.
std::size_t PastClosing(const Statement& tokens, std::size_t open) {
    const std::string_view opening = tokens[open];
    const std::string_view closing = opening == "(" ? ")" : opening == "[" ? "]" : "}";
    int depth = 0;
    for (std::size_t at = open; at < tokens.size(); ++at) {
        depth += tokens[at] == opening ? 1 : tokens[at] == closing ? -1 : 0;
        if (depth == 0) {
            return at + 1;
        }
    }
    return tokens.size();
}

bool IsQualifier(std::string_view word) {
    constexpr std::array<std::string_view, 6> Qualifiers = {"lowp",      "mediump", "highp",
                                                            "invariant", "precise", "const"};
    return std::ranges::count(Qualifiers, word) > 0;
}

} // namespace

void Shader::NoteUniforms(const std::vector<std::string>& statement) {
    // Qualifiers in any order, a layout among them: `layout(...) uniform highp float`.
    bool isUniform = false;
    std::size_t at = 0;
    while (at < statement.size()) {
        if (statement[at] == "layout" && at + 1 < statement.size() && statement[at + 1] == "(") {
            at = PastClosing(statement, at + 1);
        } else if (statement[at] == "uniform") {
            isUniform = true;
            ++at;
        } else if (IsQualifier(statement[at])) {
            ++at;
        } else {
            break;
        }
    }
    if (!isUniform || at >= statement.size()) {
        return;
    }
    const std::string_view type = statement[at++];
    std::set<std::string, std::less<>>* const values = type == "float"  ? &_floats
                                                       : type == "vec4" ? &_colors
                                                                        : nullptr;
    // A block's members are the pass's (its name stands where the type would), and a material
    // sets no array: it gives one number or colour to a name.
    const bool isArray = at < statement.size() && statement[at] == "[";
    if (values == nullptr || isArray) {
        return;
    }
    // One or more names, each of them perhaps an array: `_Shine, _Weights[2], _Spare`.
    while (at < statement.size()) {
        const std::string_view name = statement[at++];
        const bool nameIsArray = at < statement.size() && statement[at] == "[";
        while (at < statement.size() && statement[at] != ",") {
            at = statement[at] == "(" || statement[at] == "[" ? PastClosing(statement, at) : at + 1;
        }
        ++at;
        if (!nameIsArray && IsName(name)) {
            values->emplace(name);
        }
    }
}

void Shader::NoteTestedMacros(const std::vector<std::string>& words) {
    // What the engine defines before the file is no keyword, nor what the compiler does
    // (`GL_ES`, `__VERSION__`): a material that defined them would make the file fail.
    constexpr std::array<std::string_view, 4> EngineMacros = {"VERTEX", "VARYING", "SHADOW_MODE",
                                                              "FOG_MODE"};
    const auto note = [&](const std::string& name) {
        if (IsName(name) && std::ranges::count(EngineMacros, name) == 0 &&
            !name.starts_with("GL_") && name.find("__") == std::string::npos) {
            _keywords.insert(name);
        }
    };
    const std::string directive = words.empty() ? std::string() : words[0];
    if ((directive == "ifdef" || directive == "ifndef") && words.size() > 1) {
        note(words[1]);
    } else if (directive == "if" || directive == "elif") {
        // `defined(NAME)`, `defined ( NAME )` or `defined NAME`.
        for (std::size_t at = 1; at + 1 < words.size(); ++at) {
            if (words[at] == "defined") {
                note(words[at + 1] == "(" && at + 2 < words.size() ? words[at + 2] : words[at + 1]);
            }
        }
    }
}

namespace {

/// Hears a file's reading for its shader.
class Reading final : public ShaderCodeReader::Listener {
public:
    explicit Reading(std::function<void(const Statement&)> statement,
                     std::function<const ShaderMacroSets*(std::string_view, int, int)> directive,
                     std::function<void(int)> code)
        : _statement(std::move(statement)),
          _directive(std::move(directive)),
          _code(std::move(code)) {}

    void OnStatement(const Statement& statement) override { _statement(statement); }
    const ShaderMacroSets* OnDirective(std::string_view directive, int firstLine,
                                       int lastLine) override {
        return _directive(directive, firstLine, lastLine);
    }
    void OnCode(int line) override { _code(line); }

private:
    std::function<void(const Statement&)> _statement;
    std::function<const ShaderMacroSets*(std::string_view, int, int)> _directive;
    std::function<void(int)> _code;
};

/// The text's lines without their ends, as TextPlaces counts them.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines(1);
    TextPlaces places(text);
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n' || text[at] == '\r') {
            lines.resize(static_cast<std::size_t>(places.LineAt(at + 1)));
        } else {
            lines.back() += text[at];
        }
    }
    return lines;
}

} // namespace

void Shader::Load(const AssetFile& file) {
    _fileName = file.name;
    // Lines that the engine carries out itself, and what they become for the compiler.
    struct Replaced {
        int firstLine;
        int lastLine;
        std::shared_ptr<Shader> included;
        /// Kept as it is, but followed by `#line`: a branch that the compiler skips skips the
        /// `#line` directives of what it includes too, and its lines still count.
        bool recounted = false;
    };
    std::vector<Replaced> replaced;
    // For each open conditional, whether its branch so far includes a file.
    std::vector<bool> branchIncludes;
    // The line from which on the file may hold code: before it come only directives, such as
    // `#extension`, which must come before any code, and no conditional is open there.
    int codeStart = 1;
    bool hasCode = false;
    bool hasDirectives = false;
    const auto onDirective = [&](std::string_view directive, int firstLine,
                                 int lastLine) -> const ShaderMacroSets* {
        const std::vector<std::string> words = ShaderTokens(directive.substr(1));
        NoteTestedMacros(words);
        const std::string_view name = words.empty() ? std::string_view() : words[0];
        if (name == "version" && !hasCode && !hasDirectives) {
            // The engine writes the version before what it defines, and this is the one.
            if (words != std::vector<std::string>{"version", "300", "es"}) {
                throw AssetError(
                    fmt::format("{}:{}: the engine compiles every shader as "
                                "`#version 300 es`, not as `{}`",
                                file.name, firstLine, directive));
            }
            replaced.push_back({firstLine, lastLine, nullptr});
        }
        hasDirectives = true;
        hasCode = hasCode || name == "include";
        if (name == "if" || name == "ifdef" || name == "ifndef") {
            branchIncludes.push_back(false);
        } else if ((name == "elif" || name == "else" || name == "endif") &&
                   !branchIncludes.empty()) {
            if (branchIncludes.back()) {
                replaced.push_back({firstLine, lastLine, nullptr, true});
            }
            branchIncludes.back() = false;
            if (name == "endif") {
                branchIncludes.pop_back();
            }
        }
        if (!hasCode && branchIncludes.empty()) {
            codeStart = lastLine + 1;
        }
        if (words.size() > 2 && words[0] == "pragma" && words[1] == "tag") {
            _tags[words[2]] = words.size() > 3 ? words[3] : "";
            replaced.push_back({firstLine, lastLine, nullptr});
        }
        if (words.empty() || words[0] != "include") {
            return nullptr;
        }
        const std::size_t open = directive.find('"');
        const std::size_t close = directive.find('"', open + 1);
        const std::string path(open == std::string_view::npos || close == std::string_view::npos
                                   ? std::string_view()
                                   : directive.substr(open + 1, close - open - 1));
        std::shared_ptr<Shader> included;
        try {
            included = LoadAsset<Shader>(path);
        } catch (const AssetError& error) {
            // Named at the line that includes it, as a material names its shader; the
            // included file's own error stays within.
            std::throw_with_nested(
                AssetError(fmt::format("{}:{}: #include: {}", file.name, firstLine, error.what())));
        }
        std::fill(branchIncludes.begin(), branchIncludes.end(), true);
        _floats.insert(included->_floats.begin(), included->_floats.end());
        _colors.insert(included->_colors.begin(), included->_colors.end());
        _keywords.insert(included->_keywords.begin(), included->_keywords.end());
        replaced.push_back({firstLine, lastLine, included});
        return &included->_macros;
    };
    Reading reading([this](const Statement& statement) { NoteUniforms(statement); }, onDirective,
                    [&](int) { hasCode = true; });
    // The mark that some editors put before a UTF-8 text is no code, as it is none to JSON.
    std::string_view text = file.bytes;
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    _macros = ShaderCodeReader::Read(text, file.name, reading);

    // The file for the compiler: each line where it was, but those replaced.
    const std::vector<std::string> lines = LinesOf(text);
    _parts.emplace_back();
    auto next = replaced.begin();
    for (int number = 1; number <= static_cast<int>(lines.size()); ++number) {
        if (number == codeStart && number > 1) {
            _parts.back().resumeLine = number;
            _parts.emplace_back();
            _codePart = _parts.size() - 1;
        }
        if (next == replaced.end() || next->firstLine != number) {
            _parts.back().text.append(lines[number - 1]).append("\n");
            continue;
        }
        if (next->recounted) {
            for (int line = next->firstLine; line <= next->lastLine; ++line) {
                _parts.back().text.append(lines[line - 1]).append("\n");
            }
            _parts.back().resumeLine = next->lastLine + 1;
            _parts.emplace_back();
        } else if (next->included) {
            _parts.back().included = next->included;
            _parts.back().resumeLine = next->lastLine + 1;
            _parts.emplace_back();
        } else {
            _parts.back().text.append(next->lastLine - next->firstLine + 1, '\n');
        }
        number = next->lastLine;
        ++next;
    }
    _mostLines = static_cast<long long>(lines.size());
    for (const Part& part : _parts) {
        _mostLines = part.included ? std::max(_mostLines, part.included->_mostLines) : _mostLines;
    }
    _linesPerFile = FewestLinesPerFile;
    while (_linesPerFile <= _mostLines) {
        _linesPerFile *= 10;
    }
    Assemble(*this, _linesPerFile, _files, _source, &_codeStart);
    if (_files.size() > MostFiles) {
        throw AssetError(fmt::format("{}: includes more than {} files", file.name, MostFiles));
    }
    if (static_cast<long long>(_files.size() + 1) * _linesPerFile > MostCompiledLines) {
        throw AssetError(
            fmt::format("{}: its {} files of up to {} lines are too many lines for the "
                        "compiler to number",
                        file.name, _files.size(), _mostLines));
    }
}

void Shader::Assemble(const Shader& shader, long long linesPerFile, std::vector<std::string>& files,
                      std::string& source, std::size_t* codeStart) {
    auto found = std::ranges::find(files, shader._fileName);
    if (found == files.end()) {
        files.push_back(shader._fileName);
        found = files.end() - 1;
    }
    const int number = static_cast<int>(found - files.begin()) + 1;
    const auto lineDirective = [&](int line) {
        source += fmt::format("#line {} {}\n", number * linesPerFile + line, number);
    };
    if (codeStart != nullptr) {
        *codeStart = source.size();
    }
    lineDirective(1);
    for (std::size_t index = 0; index < shader._parts.size(); ++index) {
        const Part& part = shader._parts[index];
        source += part.text;
        if (part.included && files.size() <= MostFiles) {
            Assemble(*part.included, linesPerFile, files, source, nullptr);
        }
        if (codeStart != nullptr && index + 1 == shader._codePart) {
            *codeStart = source.size();
        }
        if (part.resumeLine > 0) {
            lineDirective(part.resumeLine);
        }
    }
}

std::optional<ShaderPlace> Shader::Place(long long compiledLine) const {
    const long long file = compiledLine / _linesPerFile;
    if (file < 1 || file > static_cast<long long>(_files.size())) {
        return std::nullopt;
    }
    return ShaderPlace{_files[file - 1], static_cast<int>(compiledLine % _linesPerFile)};
}

std::optional<ShaderPlace> Shader::FirstPlaceOf(std::string_view name) const {
    // Source() numbers its files' lines with `#line` directives of its own; comments are passed
    // over, as far as a line-by-line look tells them.
    long long compiledLine = 0;
    bool inComment = false;
    std::istringstream lines(_source);
    for (std::string line; std::getline(lines, line);) {
        const char* const number = line.data() + std::min<std::size_t>(line.size(), 6);
        if (long long next = 0;
            line.starts_with("#line ") &&
            std::from_chars(number, line.data() + line.size(), next).ec == std::errc()) {
            compiledLine = next - 1;
            continue;
        }
        ++compiledLine;
        std::string code;
        for (std::size_t at = 0; at < line.size(); ++at) {
            if (inComment) {
                inComment = line.compare(at, 2, "*/") != 0;
                at += inComment ? 0 : 1;
            } else if (line.compare(at, 2, "//") == 0) {
                break;
            } else if (line.compare(at, 2, "/*") == 0) {
                inComment = true;
                ++at;
            } else {
                code += line[at];
            }
        }
        if (std::ranges::count(ShaderTokens(code), name) > 0) {
            return Place(compiledLine);
        }
    }
    return std::nullopt;
}

std::vector<std::string> Shader::Unread(const CompiledValues& compiled) const {
    std::vector<std::string> unread;
    const auto hold = [&](const std::vector<std::string>& names,
                          const std::set<std::string, std::less<>>& read, std::string_view type) {
        for (const std::string& name : names) {
            if (!read.contains(name)) {
                unread.push_back(fmt::format(
                    "{}: the compiler finds the {} \"{}\", which the engine's reading of the file "
                    "missed, so a material that sets it is refused",
                    _fileName, type, name));
            }
        }
    };
    hold(compiled.floats, _floats, "float");
    hold(compiled.colors, _colors, "vec4");
    return unread;
}

std::string_view Shader::Tag(std::string_view name) const {
    const auto found = _tags.find(name);
    return found != _tags.end() ? std::string_view(found->second) : std::string_view();
}

void ShaderVariantCollection::Describe(TypeBuilder<ShaderVariantCollection>& type) {
    type.Field("materials", &ShaderVariantCollection::_materials);
}

void ShaderVariantCollection::Validate() {
    if (std::ranges::count(_materials, nullptr) > 0) {
        throw FieldError("materials", "cannot hold null");
    }
}

int ShaderVariantCollection::ShaderCount() const {
    std::set<const Shader*> shaders;
    for (const auto& material : _materials) {
        shaders.insert(material->GetShader().get());
    }
    return static_cast<int>(shaders.size());
}

void ShaderVariantCollection::WarmUp() {
    // Without a back end nothing is compiled, and a later warm-up must still do the work.
    auto* backend = Runtime::Current().Backend<RenderBackend>();
    if (backend == nullptr) {
        return;
    }
    PassValues values;
    values.fog.x = Environment::Current().FogModeNumber();
    // The quality level, and with it the kind of shadow, may not have been chosen yet.
    std::set<std::string> unread;
    for (const ShadowMode shadows : {ShadowMode::Hard, ShadowMode::Soft}) {
        values.shadow.w = static_cast<float>(shadows);
        for (const auto& material : _materials) {
            if (!material->IsDestroyed()) {
                for (std::string& sentence :
                     material->GetShader()->Unread(backend->Prepare(*material, values))) {
                    // Said once, where the game holds the reading to the compiler too.
                    if (unread.insert(sentence).second) {
                        Log::Error(sentence);
                    }
                }
            }
        }
    }
    _warmedUp = true;
}

} // namespace engine
