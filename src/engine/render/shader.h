#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

class Material;

/// Both stages of a GPU program, from one ".glsl" file; docs/rendering.md has its rules.
class Shader final : public Asset {
    ENGINE_TYPE(Shader, Asset)

public:
    static void Describe(TypeBuilder<Shader>& type);

    /// With what it includes in place.
    const std::string& Source() const { return _source; }
    /// What `#pragma tag <name> <value>` says; empty when there is no such line.
    std::string_view Tag(std::string_view name) const;

    /// The names that its `uniform float` and `uniform vec4` declarations give, but for arrays and
    /// the members of blocks: the values that a material can set.
    const std::set<std::string, std::less<>>& Floats() const { return _floats; }
    const std::set<std::string, std::less<>>& Colors() const { return _colors; }
    /// The macros that its `#ifdef`, `#ifndef` and `defined(...)` test, but for `VERTEX`: the
    /// keywords that a material can turn on.
    const std::set<std::string, std::less<>>& Keywords() const { return _keywords; }

private:
    /// Comments are left out of the source, which keeps its lines.
    void Load(const AssetFile& file) override;
    /// Notes the values that a material can set, if the statement declares uniforms.
    void NoteUniforms(const std::vector<std::string_view>& statement);
    /// Notes the keywords that a preprocessor line tests.
    void NoteTestedMacros(const std::string& directive, const std::string& line);

    std::string _source;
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
    /// Blocks until every variant is ready to draw. Without such a back end it does nothing.
    void WarmUp();

private:
    void Validate() override;

    std::vector<std::shared_ptr<Material>> _materials;
    bool _warmedUp = false;
};

} // namespace engine
