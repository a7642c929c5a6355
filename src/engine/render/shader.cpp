#include "engine/render/shader.h"

#include <exception>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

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
    std::istringstream lines(file.bytes);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line);
        std::string directive;
        std::string argument;
        words >> directive >> argument;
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
            if (directive == "uniform" && (argument == "float" || argument == "vec4")) {
                std::string name;
                words >> name;
                std::erase(name, ';');
                (argument == "float" ? _floats : _colors).insert(name);
            }
            NoteTestedMacros(directive, line);
            _source += line + '\n';
        }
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
