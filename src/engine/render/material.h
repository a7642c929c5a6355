#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/color.h"

namespace engine {

class Shader;

/// The numbers that the material values "_SrcBlend" and "_DstBlend" take.
enum class BlendFactor { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };

/// A shader with the values that it draws with. Three floats steer the GPU instead of the shader:
/// "_SrcBlend" (One), "_DstBlend" (Zero) and "_ZWrite" (1).
class Material final : public Asset {
    ENGINE_TYPE(Material, Asset)

public:
    static constexpr int OpaqueQueue = 2000;
    /// From this queue on things are drawn after the sky, back to front, and cast no shadow.
    static constexpr int FirstTransparentQueue = 2501;

    static void Describe(TypeBuilder<Material>& type);
    /// Refuses a colour, a float or a keyword that the shader does not have: it would never be
    /// drawn with.
    void Validate() override;

    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {}

    /// A material of its own with the same values, and `suffix` added to the name.
    std::shared_ptr<Material> Copy(std::string_view suffix = " (Clone)") const;
    /// Lets go of the shader and the values; nothing is drawn with the material any more.
    void Destroy();
    bool IsDestroyed() const { return _shader == nullptr; }

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }

    float Float(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);
    /// White when the material has no such colour.
    Color GetColor(std::string_view name = "_Color") const;
    void SetColor(std::string_view name, const Color& color);

    /// A keyword is a macro that is defined when the shader is compiled.
    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool enabled);
    const std::vector<std::string>& Keywords() const { return _keywords; }

    /// Lower queues are drawn first.
    int RenderQueue() const { return _renderQueue < 0 ? OpaqueQueue : _renderQueue; }
    /// -1 goes back to the shader's own, which is OpaqueQueue.
    void SetRenderQueue(int queue) { _renderQueue = queue; }

private:
    std::shared_ptr<Shader> _shader;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
    std::vector<std::string> _keywords;
    int _renderQueue = -1;
};

} // namespace engine
