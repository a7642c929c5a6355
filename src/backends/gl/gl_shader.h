#pragma once

#include <memory>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/render_backend.h"

namespace backends {

/// Where every program finds the values of the pass.
inline constexpr GLuint PassBinding = 0;

/// Adds each error of a compiler's or a linker's log to `placed` as `file:line: words`, at the
/// line of the file where it is written, unless it is there already; `before` is what the
/// compiler was given before the shader's Source().
void PlaceComplaints(const engine::Shader& shader, const std::string& before,
                     const std::string& log, std::vector<std::string>& placed);

/// One compiled variant of a shader.
class GlProgram {
public:
    /// A uniform outside the pass's block.
    struct Uniform {
        std::string name;
        GLenum type = 0;
        GLint location = -1;
    };

    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(_name); }

    /// Throws engine::AssetError with each of the compiler's complaints on a line of its own,
    /// as `file:line: words` at the line of the file where it is written.
    void Build(const engine::Shader& shader, const std::string& definitions);

    void Use() const { glUseProgram(_name); }
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }
    engine::CompiledValues Values() const;

private:
    void ListUniforms();

    GLuint _name = glCreateProgram();
    std::vector<Uniform> _uniforms;
};

/// The variants of one shader that have been asked for.
class GlShader {
public:
    explicit GlShader(const engine::Shader& shader);

    /// Compiles the variant on first use, which may throw; one that failed throws the same again.
    const GlProgram& Variant(const std::vector<std::string>& keywords,
                             const engine::PassValues& values);

private:
    struct Compiled {
        std::vector<std::string> keywords;
        int shadowMode;
        int fogMode;
        std::unique_ptr<GlProgram> program;
        /// What the compiler said, when there is no program.
        std::string complaints;
    };

    const engine::Shader& _shader;
    bool _followsPassModes;
    std::vector<Compiled> _variants;
};

} // namespace backends
