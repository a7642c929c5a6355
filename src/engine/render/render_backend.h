#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/flat_painter.h"
#include "engine/render/mesh_data.h"
#include "engine/render/rendering.h"

namespace engine {

class Material;
class Model;
class Shader;

/// What all shaders know during a pass. Mirrors the block in assets/Shaders/Pass.glsl.
struct PassValues {
    Mat4 viewProjection;
    /// From the world into the shadow map.
    Mat4 shadowMatrix;
    Vec4 cameraPosition;
    /// Towards the light.
    Vec4 lightDirection;
    Vec4 lightColor;
    Vec4 ambientAbove;
    Vec4 ambientBelow;
    /// What a full shadow multiplies by.
    Vec4 shadowTint{1};
    /// Reach, a texel's size in the map, a texel's size in the world, and the ShadowMode.
    Vec4 shadow;
    Vec4 fogColor;
    /// The FogMode or 0, density, start and end.
    Vec4 fog;
};

struct ShaderGlobals {
    std::shared_ptr<Texture> FindTexture(std::string_view name) const;
    std::optional<Vec4> FindVector(std::string_view name) const;

    std::map<std::string, std::weak_ptr<Texture>, std::less<>> textures;
    std::map<std::string, Vec4, std::less<>> vectors;
};

/// What the compiler finds that a material may set in a variant of a shader: its active float
/// and vec4 uniforms that are not arrays, outside the pass's block.
struct CompiledValues {
    std::vector<std::string> floats;
    std::vector<std::string> colors;
};

/// A run of draw calls into one target.
struct RenderPass {
    /// Null for the screen.
    const RenderTexture* target = nullptr;
    std::optional<Color> clearColor;
    bool clearDepth = false;
    PassValues values;
    /// Lasts until the pass ends.
    const ShaderGlobals* globals = nullptr;
};

/// One copy of a model within a draw call.
struct MeshInstance {
    Mat4 matrix;
    Color color = Color::White();
};

/// The GPU. Each Draw is one draw call, within a pass. A shader that does not compile throws
/// AssetError.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void BeginPass(const RenderPass& pass) = 0;
    virtual void DrawMeshes(const Model& model, SubMesh range, const Shader& shader,
                            const Material& material, std::span<const MeshInstance> instances) = 0;
    /// Covers the target. With a texture it covers everything; without, only what is still empty.
    virtual void DrawFullScreen(const Material& material, const Texture* texture) = 0;
    virtual void DrawFlat(std::span<const FlatVertex> triangles, const Texture& texture,
                          const Material& material, const Mat4& transform) = 0;
    virtual void EndPass() = 0;
    /// Lets go of what belonged to models, shaders and textures that are gone.
    virtual void EndFrame() = 0;

    /// Compiles now what the first draw call with this material in such a pass would, and
    /// gives what the compiler found there.
    virtual CompiledValues Prepare(const Material& material, const PassValues& values) = 0;

    virtual Picture ReadScreen() = 0;
    virtual bool WritePng(const Picture& picture, const std::string& fileName) = 0;
};

} // namespace engine
