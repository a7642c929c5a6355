/*
 * Holds a shader together with the colours, floats and keywords set for it. Describe names the
 * fields that assets fill, and Validate checks their names against what the shader declares. The
 * getters read only the material's own values and fall back when one is unset, without asking the
 * shader. Copy makes an independent variant, and Destroy empties a material in place.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/assets/fields.h"
#include "engine/render/shader.h"

namespace engine {

void Material::Describe(TypeBuilder<Material>& type) {
    type.RequiredField("shader", &Material::_shader)
        .Field("colors", &Material::_colors)
        .Field("floats", &Material::_floats)
        .Field("keywords", &Material::_keywords)
        // -1 is the shader's own queue.
        .Field("renderQueue", &Material::_renderQueue, AtLeast(-1));
}

namespace {

/// The floats that steer the GPU, which every material has.
constexpr std::array<std::string_view, 3> GpuFloats = {"_SrcBlend", "_DstBlend", "_ZWrite"};

std::string Listed(const std::set<std::string, std::less<>>& names) {
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

} // namespace

// Needs the shader, which is why that field is required. Each error points at the offending entry,
// by name in the maps and by index in the keyword list.
void Material::Validate() {
    for (const auto& [name, color] : _colors) {
        if (!_shader->Colors().contains(name)) {
            throw FieldError("colors",
                             fmt::format("{} has no colour \"{}\"; its colours are {}",
                                         _shader->Path(), name, Listed(_shader->Colors())))
                .At(name);
        }
    }
    for (std::size_t i = 0; i < _keywords.size(); ++i) {
        if (!_shader->Keywords().contains(_keywords[i])) {
            throw FieldError(
                "keywords", fmt::format("{} tests no keyword \"{}\"; its keywords are {}",
                                        _shader->Path(), _keywords[i], Listed(_shader->Keywords())))
                .At(i);
        }
    }
    for (const auto& [name, value] : _floats) {
        // The GPU floats pass even if the shader does not declare them.
        if (!_shader->Floats().contains(name) && std::ranges::count(GpuFloats, name) == 0) {
            throw FieldError("floats",
                             fmt::format("{} has no float \"{}\"; its floats are {}, and every "
                                         "material has {}",
                                         _shader->Path(), name, Listed(_shader->Floats()),
                                         fmt::join(GpuFloats, ", ")))
                .At(name);
        }
    }
}

// The copy has its own values, so setting a colour on it leaves this material as it was; the
// shader is shared.
std::shared_ptr<Material> Material::Copy(std::string_view suffix) const {
    auto copy = std::make_shared<Material>(*this);
    copy->SetName(Name() + std::string(suffix));
    return copy;
}

// The object itself lives on while someone holds it. DrawList asks IsDestroyed before it uses a
// material, since the shader is gone after this.
void Material::Destroy() {
    _shader.reset();
    _floats.clear();
    _colors.clear();
    _keywords.clear();
}

float Material::Float(std::string_view name, float fallback) const {
    const auto found = _floats.find(name);
    return found != _floats.end() ? found->second : fallback;
}

void Material::SetFloat(std::string_view name, float value) {
    _floats[std::string(name)] = value;
}

// White leaves a product unchanged. A skybox without "_Top" therefore gives white sky light from
// above.
Color Material::GetColor(std::string_view name) const {
    const auto found = _colors.find(name);
    return found != _colors.end() ? found->second : Color::White();
}

void Material::SetColor(std::string_view name, const Color& color) {
    // Adds the entry or overwrites it. The name is not compared with the shader's colours here.
    _colors[std::string(name)] = color;
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (!enabled) {
        // Removes every occurrence, so a keyword that an asset lists twice is off after one call.
        std::erase(_keywords, keyword);
    } else if (!HasKeyword(keyword)) {
        // Added only when absent, so enabling twice leaves one entry.
        _keywords.emplace_back(keyword);
    }
}

} // namespace engine
