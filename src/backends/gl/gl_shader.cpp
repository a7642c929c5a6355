#include "backends/gl/gl_shader.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/render/shader.h"

namespace backends {
namespace {

constexpr GLsizei LongestText = 1024;

/// Gives the compiler's complaints; empty when there are none that matter.
std::string CompileStage(GLuint program, GLenum stage, const std::string& body) {
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\n{}{}",
                    stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n"
                                              : "#define VARYING in\n",
                    body);
    const char* const text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, LongestText> log{};
    glGetShaderInfoLog(shader, LongestText, nullptr, log.data());
    glDeleteShader(shader);
    return compiled == GL_TRUE ? "" : log.data();
}

} // namespace

void GlProgram::Build(const engine::Shader& shader, const std::string& definitions) {
    const std::string body = definitions + shader.Source();
    std::string complaints = CompileStage(_name, GL_VERTEX_SHADER, body);
    complaints += CompileStage(_name, GL_FRAGMENT_SHADER, body);
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::array<char, LongestText> log{};
        glGetProgramInfoLog(_name, LongestText, nullptr, log.data());
        complaints += log.data();
        throw engine::AssetError(
            fmt::format("{}.glsl: {}", shader.Path(), complaints.substr(0, complaints.find('\n'))));
    }
    if (const GLuint block = glGetUniformBlockIndex(_name, "Pass"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(_name, block, PassBinding);
    }
    ListUniforms();
}

void GlProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, LongestText> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, LongestText, nullptr, &size, &type, name.data());
        if (const GLint location = glGetUniformLocation(_name, name.data()); location >= 0) {
            _uniforms.push_back({name.data(), type, location});
        }
    }
}

GlShader::GlShader(const engine::Shader& shader)
    : _shader(shader),
      _followsPassModes(shader.Source().find("SHADOW_MODE") != std::string::npos ||
                        shader.Source().find("FOG_MODE") != std::string::npos) {}

const GlProgram& GlShader::Variant(const std::vector<std::string>& keywords,
                                   const engine::PassValues& values) {
    const int shadowMode = _followsPassModes ? static_cast<int>(values.shadow.w) : 0;
    const int fogMode = _followsPassModes ? static_cast<int>(values.fog.x) : 0;
    for (const Compiled& variant : _variants) {
        if (variant.shadowMode == shadowMode && variant.fogMode == fogMode &&
            variant.keywords == keywords) {
            return *variant.program;
        }
    }
    std::string definitions =
        fmt::format("#define SHADOW_MODE {}\n#define FOG_MODE {}\n", shadowMode, fogMode);
    for (const std::string& keyword : keywords) {
        definitions += fmt::format("#define {}\n", keyword);
    }
    auto program = std::make_unique<GlProgram>();
    program->Build(_shader, definitions);
    _variants.push_back({keywords, shadowMode, fogMode, std::move(program)});
    return *_variants.back().program;
}

} // namespace backends
