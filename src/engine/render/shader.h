#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/shader_code.h"

namespace engine {

class Material;
struct CompiledValues;

/// A line of one of the files that make a shader.
struct ShaderPlace {
    std::string_view file;
    int line = 0;
};

/// Both stages of a GPU program, from one ".glsl" file; docs/rendering.md has its rules.
class Shader final : public Asset {
    ENGINE_TYPE(Shader, Asset)

public:
    static void Describe(TypeBuilder<Shader>& type);

    /// What the compiler is given after its own definitions: the file as written, with what it
    /// includes in place and `#line` before each file's lines, so that Place() can name them.
    const std::string& Source() const { return _source; }
    /// Where in Source() the first code may be put, such as a precision that the engine gives:
    /// before it come only the directives that must come before any code, and then a `#line`.
    std::size_t CodeStart() const { return _codeStart; }
    /// The file and its line of a line of Source() as the compiler numbers it; none for a line
    /// that comes before Source(), such as the compiler's own definitions.
    std::optional<ShaderPlace> Place(long long compiledLine) const;
    /// Where the name first stands in its files' code, for a message of the compiler that names
    /// it without a line; none where it is nowhere.
    std::optional<ShaderPlace> FirstPlaceOf(std::string_view name) const;
    /// What `#pragma tag <name> <value>` says; empty when there is no such line.
    std::string_view Tag(std::string_view name) const;

    /// The names that its `uniform float` and `uniform vec4` declarations give, but for arrays and
    /// the members of blocks: the values that a material can set.
    const std::set<std::string, std::less<>>& Floats() const { return _floats; }
    const std::set<std::string, std::less<>>& Colors() const { return _colors; }
    /// What the compiler finds in a variant of it that its reading has missed, one sentence for
    /// each: a material that sets one would be refused.
    std::vector<std::string> Unread(const CompiledValues& compiled) const;
    /// The macros that its `#ifdef`, `#ifndef` and `defined(...)` test, but for `VERTEX`: the
    /// keywords that a material can turn on.
    const std::set<std::string, std::less<>>& Keywords() const { return _keywords; }

private:
    /// Some of the file's own text, then perhaps a file that it includes there, and the line of
    /// this file that comes next, where the compiler's count is to be set again.
    struct Part {
        std::string text;
        std::shared_ptr<const Shader> included;
        /// None where the count goes on as it is.
        int resumeLine = 0;
    };

    void Load(const AssetFile& file) override;
    /// Notes the values that a material can set, if the statement declares uniforms.
    void NoteUniforms(const std::vector<std::string>& statement);
    /// Notes the keywords that a directive tests, given as its tokens after the `#`.
    void NoteTestedMacros(const std::vector<std::string>& words);
    /// Adds the shader's parts to `source`, its files to `files`.
    static void Assemble(const Shader& shader, long long linesPerFile,
                         std::vector<std::string>& files, std::string& source,
                         std::size_t* codeStart);

    std::string _fileName;
    std::vector<Part> _parts;
    std::vector<std::string> _files;
    /// Those it defines, for a file that includes it.
    ShaderMacroSets _macros;
    std::string _source;
    std::size_t _codeStart = 0;
    /// The first of _parts that may hold code; 0 when the first does.
    std::size_t _codePart = 0;
    /// Of the longest of its files, and how many lines of Source() each is given.
    long long _mostLines = 0;
    long long _linesPerFile = 0;
    std::map<std::string, std::string, std::less<>> _tags;
    std::set<std::string, std::less<>> _floats;
    std::set<std::string, std::less<>> _colors;
    std::set<std::string, std::less<>> _keywords;
};

/// Shader variants to compile ahead of their first use, given by materials that use them.
class ShaderVariantCollection final : public Asset {
    ENGINE_TYPE(ShaderVariantCollection, Asset)

public:
    static void Describe(TypeBuilder<ShaderVariantCollection>& type);

    int ShaderCount() const;
    int VariantCount() const { return static_cast<int>(_materials.size()); }
    /// Once a back end that draws has compiled every variant.
    bool IsWarmedUp() const { return _warmedUp; }
    /// Blocks until every variant is ready to draw, and logs an error for each value that the
    /// compiler finds there and the reading of the shader missed. Without such a back end it
    /// does nothing.
    void WarmUp();

private:
    void Validate() override;

    std::vector<std::shared_ptr<Material>> _materials;
    bool _warmedUp = false;
};

} // namespace engine
