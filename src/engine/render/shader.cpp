#include "engine/render/shader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_backend.h"

namespace engine {

void Shader::Describe(TypeBuilder<Shader>& type) {
    type.Mark(FileExtension{".glsl"});
}

namespace {

/// The code without its comments, each of them replaced by a space. A block comment's lines stay
/// lines, so that all that follows keeps its line number.
std::string WithoutComments(std::string_view code, std::string_view fileName) {
    std::string kept;
    kept.reserve(code.size());
    for (std::size_t at = 0; at < code.size();) {
        if (code.substr(at, 2) == "//") {
            at = std::min(code.find('\n', at), code.size());
            kept += ' ';
        } else if (code.substr(at, 2) == "/*") {
            const std::size_t end = code.find("*/", at + 2);
            if (end == std::string_view::npos) {
                const auto line = 1 + std::ranges::count(code.substr(0, at), '\n');
                throw AssetError(
                    fmt::format("{}:{}: the comment that begins here has no end", fileName, line));
            }
            kept += ' ';
            kept.append(
                static_cast<std::size_t>(std::ranges::count(code.substr(at, end - at), '\n')),
                '\n');
            at = end + 2;
        } else {
            kept += code[at++];
        }
    }
    return kept;
}

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.';
}

bool IsName(std::string_view token) {
    return !token.empty() && std::isdigit(static_cast<unsigned char>(token[0])) == 0 &&
           std::ranges::all_of(token, [](char c) { return IsWordCharacter(c) && c != '.'; });
}

/// Names, keywords and numbers as words, and every other mark on its own.
std::vector<std::string_view> Tokens(std::string_view code) {
    std::vector<std::string_view> tokens;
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
        tokens.push_back(code.substr(at, end - at));
        at = end;
    }
    return tokens;
}

/// The index just past the bracket that closes the one at `open`, or the end.
std::size_t PastClosing(const std::vector<std::string_view>& tokens, std::size_t open) {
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

using Statement = std::vector<std::string_view>;

/// What the code declares and defines outside functions, each as its tokens: split at every `;`
/// and after every function's body. The body of a block or a struct is left out but for its
/// braces, and so are those of functions.
std::vector<Statement> TopLevelStatements(const std::vector<std::string_view>& tokens) {
    std::vector<Statement> statements(1);
    for (std::size_t at = 0; at < tokens.size();) {
        Statement& statement = statements.back();
        if (tokens[at] == ";") {
            statements.emplace_back();
            ++at;
        } else if (tokens[at] == "{") {
            const bool isFunction = !statement.empty() && statement.back() == ")";
            at = PastClosing(tokens, at);
            if (isFunction) {
                statements.emplace_back();
            } else {
                statement.insert(statement.end(), {"{", "}"});
            }
        } else {
            statement.push_back(tokens[at++]);
        }
    }
    std::erase_if(statements, [](const Statement& statement) { return statement.empty(); });
    return statements;
}

bool IsQualifier(std::string_view word) {
    constexpr std::array<std::string_view, 6> Qualifiers = {"lowp",      "mediump", "highp",
                                                            "invariant", "precise", "const"};
    return std::ranges::count(Qualifiers, word) > 0;
}

} // namespace

void Shader::NoteUniforms(const std::vector<std::string_view>& statement) {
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

void Shader::NoteTestedMacros(const std::string& directive, const std::string& line) {
    // The stage is the engine's to define, as are SHADOW_MODE and FOG_MODE, which are compared.
    constexpr std::string_view Stage = "VERTEX";
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (directive == "#ifdef" || directive == "#ifndef") {
        words >> word;
        if (word != Stage) {
            _keywords.insert(word);
        }
    } else if (directive.starts_with("#if") || directive.starts_with("#elif")) {
        constexpr std::string_view Defined = "defined(";
        for (auto at = line.find(Defined); at != std::string::npos; at = line.find(Defined, at)) {
            at += Defined.size();
            const std::string name = line.substr(at, line.find(')', at) - at);
            if (name != Stage) {
                _keywords.insert(name);
            }
        }
    }
}

void Shader::Load(const AssetFile& file) {
    std::istringstream lines(WithoutComments(file.bytes, file.name));
    // The file's own code, without what it includes and without preprocessor lines.
    std::string code;
    int number = 0;
    bool continuesDirective = false;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line);
        std::string directive;
        std::string argument;
        words >> directive >> argument;
        const bool isDirective = continuesDirective || directive.starts_with('#');
        continuesDirective = isDirective && line.ends_with('\\');
        if (directive == "#include") {
            std::erase(argument, '"');
            std::shared_ptr<Shader> included;
            try {
                included = LoadAsset<Shader>(argument);
            } catch (const AssetError& error) {
                // Named at the line that includes it, as a material names its shader; the
                // included file's own error stays within.
                std::throw_with_nested(AssetError(
                    fmt::format("{}:{}: #include: {}", file.name, number, error.what())));
            }
            _source += included->Source();
            _floats.insert(included->_floats.begin(), included->_floats.end());
            _colors.insert(included->_colors.begin(), included->_colors.end());
            _keywords.insert(included->_keywords.begin(), included->_keywords.end());
        } else if (directive == "#pragma" && argument == "tag") {
            std::string name;
            words >> name;
            words >> _tags[name];
        } else {
            if (isDirective) {
                NoteTestedMacros(directive, line);
            } else {
                code += line + '\n';
            }
            _source += line + '\n';
        }
    }
    for (const Statement& statement : TopLevelStatements(Tokens(code))) {
        NoteUniforms(statement);
    }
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
    for (const ShadowMode shadows : {ShadowMode::Hard, ShadowMode::Soft}) {
        values.shadow.w = static_cast<float>(shadows);
        for (const auto& material : _materials) {
            if (!material->IsDestroyed()) {
                backend->Prepare(*material, values);
            }
        }
    }
    _warmedUp = true;
}

} // namespace engine
