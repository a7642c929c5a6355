/*
 * Compiles a shader into programs on demand, one for each combination of keywords and pass modes,
 * and turns the driver's logs into messages that point into the shader's own files. A request
 * first searches the variants already tried; otherwise both stages are compiled and their logs
 * parsed and placed, and linking follows only if no complaint came of it. After the link, the
 * pass's block gets its binding and the uniforms outside it are listed, from which the values a
 * material can set are picked. A failed build is remembered with its message, just as a good one
 * is with its program.
 */
#include "backends/gl/gl_shader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <sstream>
#include <string_view>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/core/text_place.h"
#include "engine/render/shader.h"

namespace backends {
namespace {

// Counts the terminating null too, so a uniform's name has room for 1023 characters.
constexpr GLsizei LongestText = 1024;
/// Enough for the log of a file with many mistakes.
constexpr GLint LongestLog = 1 << 16;

/// Gives the compiler's log; empty when it compiled.
std::string CompileStage(GLuint program, GLenum stage, const std::string& source) {
    const char* const text = source.c_str();
    // If this gives 0, the calls below fail without touching `compiled` and `length`, whose
    // starting values then lead to the fallback message.
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::string log(LongestLog, '\0');
    GLsizei length = 0;
    glGetShaderInfoLog(shader, LongestLog, &length, log.data());
    log.resize(static_cast<std::size_t>(length));
    // Only marks the shader for deletion: it lives on while it is attached, and goes with the
    // program.
    glDeleteShader(shader);
    // Warnings of a stage that compiled are dropped here. A failure without a log still needs some
    // text, because Build knows of a failed stage only by its complaints.
    return compiled == GL_TRUE ? "" : log.empty() ? "error: the compiler says nothing more" : log;
}

/// A whole number at `at`, which is moved past it.
std::optional<long long> NumberAt(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    // Twelve digits or more give nothing, which keeps std::stoll from overflowing; `at` has moved
    // past them all the same.
    return at > start && at - start < 12
               ? std::optional(std::stoll(std::string(text.substr(start, at - start))))
               : std::nullopt;
}

/// One entry of a log: the line that it names, if any, and its words. Compilers write the
/// place as `0:12(5): error: ...`, as `ERROR: 0:12: ...` or as `0(12) : error ...`: the source
/// string, the line, and perhaps the column.
struct Complaint {
    std::optional<long long> line;
    std::string words;
};

// The cast matters because std::isalpha is undefined for a negative char, which a byte outside
// ASCII may be.
bool IsWord(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
}

Complaint Read(std::string_view entry) {
    std::string_view kind;
    if (const std::size_t colon = entry.find(": ");
        colon != std::string_view::npos && IsWord(entry.substr(0, colon))) {
        // Kept to be put before the words again, since IsWarning looks for the kind at their
        // start. In `0:12(5): error: x` the text before the first `: ` has digits, so nothing is
        // taken.
        kind = entry.substr(0, colon + 2);
    }
    std::size_t at = kind.size();
    const std::optional<long long> source = NumberAt(entry, at);
    const bool inParentheses = at < entry.size() && entry[at] == '(';
    if (!source || at >= entry.size() || (entry[at] != ':' && !inParentheses)) {
        return {std::nullopt, std::string(entry)};
    }
    ++at;
    const std::optional<long long> line = NumberAt(entry, at);
    if (!line || (inParentheses && (at >= entry.size() || entry[at] != ')'))) {
        return {std::nullopt, std::string(entry)};
    }
    // Skips a column, as in `0:12(5)`. Without a closing parenthesis `find` gives npos, and the
    // minimum makes `at` the entry's end instead of letting it wrap.
    if (at < entry.size() && entry[at] == '(') {
        at = std::min(entry.find(')', at), entry.size() - 1) + 1;
    }
    // In the form `0(12) : error`, `at` stands on the parenthesis that closes the line number.
    at += inParentheses ? 1 : 0;
    while (at < entry.size() && entry[at] == ' ') {
        ++at;
    }
    if (at < entry.size() && entry[at] == ':') {
        ++at;
    }
    while (at < entry.size() && entry[at] == ' ') {
        ++at;
    }
    return {line, std::string(kind) + std::string(entry.substr(at))};
}

// Ignores case, for both `warning:` and `WARNING:`; words shorter than seven letters simply do not
// match.
bool IsWarning(std::string_view words) {
    std::string start(words.substr(0, 7));
    std::ranges::transform(start, start.begin(),
                           [](char c) { return static_cast<char>(std::tolower(c)); });
    return start == "warning";
}

engine::AssetError Complaints(const std::vector<std::string>& placed) {
    return engine::AssetError(fmt::format("{}", fmt::join(placed, "\n")));
}

} // namespace

void PlaceComplaints(const engine::Shader& shader, const std::string& before,
                     const std::string& log, std::vector<std::string>& placed) {
    const std::string program = shader.Path() + ".glsl";
    std::istringstream entries(log);
    for (std::string entry; std::getline(entries, entry);) {
        if (entry.ends_with('\r')) {
            entry.pop_back();
        }
        const Complaint complaint = Read(entry);
        if (complaint.words.empty() || IsWarning(complaint.words)) {
            continue;
        }
        std::string said;
        if (!complaint.line) {
            // A message of the linker names no line, but may quote a name: `name' or 'name'.
            // Each stage has a `main` of its own, and the first is only the first stage's.
            const std::size_t open = complaint.words.find_first_of("`'");
            // Without an opening quote `open + 1` wraps round to 0, which is a valid start, and
            // the result is then ignored.
            const std::size_t close = complaint.words.find('\'', open + 1);
            const std::string name = open == std::string::npos || close == std::string::npos
                                         ? std::string()
                                         : complaint.words.substr(open + 1, close - open - 1);
            const auto place =
                name.empty() || name == "main" ? std::nullopt : shader.FirstPlaceOf(name);
            said = place ? fmt::format("{}:{}: {}", place->file, place->line, complaint.words)
                         : fmt::format("{}: {}", program, complaint.words);
        } else if (const auto place = shader.Place(*complaint.line)) {
            said = fmt::format("{}:{}: {}", place->file, place->line, complaint.words);
        } else if (*complaint.line >= 1 && *complaint.line <= engine::LineEndsIn(before)) {
            // A line that the engine puts before the file, such as a keyword's definition.
            std::istringstream lines(before);
            std::string text;
            for (long long number = 0; number < *complaint.line; ++number) {
                std::getline(lines, text);
            }
            said = fmt::format("{}: in \"{}\", which the engine puts before the file: {}", program,
                               text, complaint.words);
        } else {
            // Uses the whole entry, not just its words, so that the line number that could not be
            // placed is still shown.
            said = fmt::format("{}: {}", program, entry);
        }
        if (std::ranges::count(placed, said) == 0) {
            placed.push_back(std::move(said));
        }
    }
}

void GlProgram::Build(const engine::Shader& shader, const std::string& definitions) {
    // `#version` has to be the very first line. The same source serves both stages: VARYING
    // becomes `out` in the vertex stage and `in` in the fragment stage, and only the former has
    // VERTEX.
    const auto before = [&](GLenum stage) {
        return fmt::format("#version 300 es\n{}{}",
                           stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n"
                                                     : "#define VARYING in\n",
                           definitions);
    };
    // After the file's `#extension` lines, which must come before any code.
    std::string source = shader.Source();
    // GLSL ES gives floats no default precision in a fragment shader, so one without this line
    // would not compile unless it set its own.
    source.insert(shader.CodeStart(), "precision highp float;\n");
    // A mistake in what both stages compile is named once.
    std::vector<std::string> complaints;
    // Both stages are compiled before anything is thrown, so one attempt reports the mistakes of
    // both.
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const std::string lines = before(stage);
        PlaceComplaints(shader, lines, CompileStage(_name, stage, lines + source), complaints);
    }
    if (!complaints.empty()) {
        throw Complaints(complaints);
    }
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::string log(LongestLog, '\0');
        GLsizei length = 0;
        glGetProgramInfoLog(_name, LongestLog, &length, log.data());
        log.resize(static_cast<std::size_t>(length));
        // `complaints` is empty until here, so the error holds the linker's messages alone.
        PlaceComplaints(shader, "", log.empty() ? "error: the program does not link" : log,
                        complaints);
        throw Complaints(complaints);
    }
    // GLSL ES 3.00 cannot state a block's binding in the source, so it is set here. A shader
    // without the block gives GL_INVALID_INDEX and is left alone.
    if (const GLuint block = glGetUniformBlockIndex(_name, "Pass"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(_name, block, PassBinding);
    }
    ListUniforms();
}

// Needs a linked program, and appends to the list, so it is to run once for each program.
void GlProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, LongestText> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, LongestText, nullptr, &size, &type, name.data());
        // Members of a uniform block are active uniforms too, but have location -1, which keeps
        // the pass's values out of the list.
        if (const GLint location = glGetUniformLocation(_name, name.data()); location >= 0) {
            _uniforms.push_back({name.data(), type, location});
        }
    }
}

engine::CompiledValues GlProgram::Values() const {
    engine::CompiledValues values;
    for (const Uniform& uniform : _uniforms) {
        // A material gives one number or colour to a name: not to an array, which is named by
        // its elements (`_Weights[0]`), nor to a struct's members (`_Sun.power`).
        if (uniform.name.find_first_of("[.") != std::string::npos) {
            continue;
        }
        // Other types, such as samplers and matrices, are not offered as values.
        if (uniform.type == GL_FLOAT) {
            values.floats.push_back(uniform.name);
        } else if (uniform.type == GL_FLOAT_VEC4) {
            values.colors.push_back(uniform.name);
        }
    }
    return values;
}

// A plain text search, so even a mention in a comment counts. Either name alone makes the variants
// follow both modes.
GlShader::GlShader(const engine::Shader& shader)
    : _shader(shader),
      _followsPassModes(shader.Source().find("SHADOW_MODE") != std::string::npos ||
                        shader.Source().find("FOG_MODE") != std::string::npos) {}

// The reference stays good when later variants make the vector grow, since each program is held by
// pointer. Keywords are compared in order, so the same ones in another order make a second
// variant.
const GlProgram& GlShader::Variant(const std::vector<std::string>& keywords,
                                   const engine::PassValues& values) {
    // A shader that names neither mode uses 0 for both, so a change of the pass's shadow or fog
    // does not compile it again. Otherwise a `shadow.w` of 2 gives `#define SHADOW_MODE 2`.
    const int shadowMode = _followsPassModes ? static_cast<int>(values.shadow.w) : 0;
    const int fogMode = _followsPassModes ? static_cast<int>(values.fog.x) : 0;
    for (const Compiled& variant : _variants) {
        if (variant.shadowMode == shadowMode && variant.fogMode == fogMode &&
            variant.keywords == keywords) {
            if (!variant.program) {
                throw engine::AssetError(variant.complaints);
            }
            return *variant.program;
        }
    }
    std::string definitions =
        fmt::format("#define SHADOW_MODE {}\n#define FOG_MODE {}\n", shadowMode, fogMode);
    for (const std::string& keyword : keywords) {
        definitions += fmt::format("#define {}\n", keyword);
    }
    auto program = std::make_unique<GlProgram>();
    try {
        program->Build(_shader, definitions);
    } catch (const engine::AssetError& error) {
        // Stored before rethrowing, so that the next request finds the message instead of
        // compiling again.
        _variants.push_back({keywords, shadowMode, fogMode, nullptr, error.what()});
        throw;
    }
    _variants.push_back({keywords, shadowMode, fogMode, std::move(program), ""});
    return *_variants.back().program;
}

} // namespace backends
