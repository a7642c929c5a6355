#include "engine/render/material.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/shader.h"

namespace engine {

void Material::Describe(TypeBuilder<Material>& type) {
    type.RequiredField("shader", &Material::_shader)
        .Field("colors", &Material::_colors)
        .Field("floats", &Material::_floats)
        .Field("keywords", &Material::_keywords)
        .Field("renderQueue", &Material::_renderQueue);
}

std::shared_ptr<Material> Material::Copy(std::string_view suffix) const {
    auto copy = std::make_shared<Material>(*this);
    copy->SetName(Name() + std::string(suffix));
    return copy;
}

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

Color Material::GetColor(std::string_view name) const {
    const auto found = _colors.find(name);
    return found != _colors.end() ? found->second : Color::White();
}

void Material::SetColor(std::string_view name, const Color& color) {
    _colors[std::string(name)] = color;
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (!enabled) {
        std::erase(_keywords, keyword);
    } else if (!HasKeyword(keyword)) {
        _keywords.emplace_back(keyword);
    }
}

} // namespace engine
