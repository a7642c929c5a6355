/*
 * Draws the engine's render passes through OpenGL ES 3. BeginPass stores the pass, binds its
 * target, uploads its values and clears; each draw until EndPass then picks a shader variant, sets
 * the blend, cull and depth state it needs and issues its triangles. The GPU counterparts of
 * models, shaders and textures are made on first use and kept in caches, which EndFrame rids of
 * those whose source is gone. The GL context has to be current throughout, from construction to
 * destruction.
 */
#include "backends/gl/gl_renderer.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "backends/gl/gl_object.h"
#include "backends/gl/gl_shader.h"
#include "backends/gl/gl_texture.h"
#include "backends/sdl/png.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/shader.h"
#include "engine/services/screen.h"

namespace backends {
namespace {

using namespace engine;

/// Locations as in assets/Shaders/Mesh.glsl.
constexpr GLuint FirstInstanceAttribute = 3;
// One attribute for each Vec4 of an instance, so MeshInstance has to stay a whole number of them:
// 80 bytes, say, would take five locations, 3 to 7.
constexpr GLuint InstanceAttributeCount = sizeof(MeshInstance) / sizeof(Vec4);

// OpenGL records the buffer bound to GL_ARRAY_BUFFER into the bound vertex array, so both must be
// bound before this is called.
void PointAt(GLuint location, GLint floats, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes offsets as pointers.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    // The buffer stays bound afterwards, which the PointAt calls in GlMesh depend on. The upload
    // replaces the buffer's whole storage, so sizes may differ from call to call.
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Materials keep the factor as a float; small whole numbers are exact in one, so comparing with ==
// works. A value that matches none of the tested factors gives GL_ONE.
GLenum BlendFactorOf(const Material& material, std::string_view name, BlendFactor fallback) {
    const float value = material.Float(name, static_cast<float>(fallback));
    const auto is = [value](BlendFactor factor) { return value == static_cast<float>(factor); };
    if (is(BlendFactor::SourceAlpha)) {
        return GL_SRC_ALPHA;
    }
    if (is(BlendFactor::OneMinusSourceAlpha)) {
        return GL_ONE_MINUS_SRC_ALPHA;
    }
    return is(BlendFactor::Zero) ? GL_ZERO : GL_ONE;
}

struct GlMesh {
    explicit GlMesh(const Model& model) {
        // Bound first, because the index buffer's binding is part of the vertex array's state and
        // would otherwise land in whichever one was bound before.
        glBindVertexArray(layout);
        Fill(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(model.Mesh().indices), GL_STATIC_DRAW);
        Fill(GL_ARRAY_BUFFER, vertices, std::span(model.Mesh().vertices), GL_STATIC_DRAW);
        PointAt(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
        PointAt(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
        PointAt(2, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
        // Still without data here. The attributes remember the buffer and not its contents, so
        // DrawMeshes can refill it without touching the layout.
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        for (GLuint i = 0; i < InstanceAttributeCount; ++i) {
            PointAt(FirstInstanceAttribute + i, 4, sizeof(MeshInstance), i * sizeof(Vec4));
            // Moves the attribute on once per instance instead of once per vertex.
            glVertexAttribDivisor(FirstInstanceAttribute + i, 1);
        }
    }

    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    GlBuffer instances;
};

class GlRenderer final : public RenderBackend {
public:
    GlRenderer();

    void BeginPass(const RenderPass& pass) override;
    void DrawMeshes(const Model& model, SubMesh range, const Shader& shader,
                    const Material& material, std::span<const MeshInstance> instances) override;
    void DrawFullScreen(const Material& material, const Texture* texture) override;
    void DrawFlat(std::span<const FlatVertex> triangles, const Texture& texture,
                  const Material& material, const Mat4& transform) override;
    void EndPass() override;
    void EndFrame() override;
    CompiledValues Prepare(const Material& material, const PassValues& values) override;
    Picture ReadScreen() override;

    bool WritePng(const Picture& picture, const std::string& fileName) override {
        return backends::WritePng(picture, fileName);
    }

private:
    /// Selects the shader and gives it its values.
    void Use(const Shader& shader, const Material& material, const Texture* mainTexture = nullptr,
             const Mat4& transform = Mat4(1));
    void BindTexture(int unit, const Texture* texture);

    RenderPass _pass;
    GlCache<Model, GlMesh> _meshes;
    GlCache<Shader, GlShader> _shaders;
    GlCache<Texture, GlTexture> _textures;
    GlBuffer _passValues;
    GlBuffer _flatVertices;
    GlVertexArray _flatLayout;
    GlVertexArray _emptyLayout;
};

GlRenderer::GlRenderer() {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(_flatLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _flatVertices);
    PointAt(0, 2, sizeof(FlatVertex), offsetof(FlatVertex, position));
    PointAt(1, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    PointAt(2, 4, sizeof(FlatVertex), offsetof(FlatVertex, color));
}

void GlRenderer::BeginPass(const RenderPass& pass) {
    // Kept for the draws, which read its values and globals, and for EndPass, which needs its
    // target.
    _pass = pass;
    if (pass.target != nullptr) {
        _textures[*pass.target].BindForDrawing();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::Width(), Screen::Height());
    }
    Fill(GL_UNIFORM_BUFFER, _passValues, std::span(&pass.values, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, PassBinding, _passValues);

    if (const auto& color = pass.clearColor) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    // glClear obeys the depth mask, which an earlier draw may have left off; the depth would then
    // stay uncleared.
    glDepthMask(GL_TRUE);
    glClear((pass.clearColor ? GL_COLOR_BUFFER_BIT : 0) |
            (pass.clearDepth ? GL_DEPTH_BUFFER_BIT : 0));
}

void GlRenderer::DrawMeshes(const Model& model, SubMesh range, const Shader& shader,
                            const Material& material, std::span<const MeshInstance> instances) {
    Use(shader, material);
    const GLenum source = BlendFactorOf(material, "_SrcBlend", BlendFactor::One);
    const GLenum destination = BlendFactorOf(material, "_DstBlend", BlendFactor::Zero);
    // One and Zero together simply overwrite the target, so blending is switched off for them.
    Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    // The material's factors apply to color alone. Alpha always accumulates as coverage: 0.5 drawn
    // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(material.Float("_ZWrite", 1) != 0);

    const GlMesh& mesh = _meshes[model];
    glBindVertexArray(mesh.layout);
    Fill(GL_ARRAY_BUFFER, mesh.instances, instances, GL_STREAM_DRAW);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes offsets as pointers.
    const auto* const firstIndex = reinterpret_cast<const void*>(range.firstIndex * sizeof(GLuint));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                            firstIndex, static_cast<GLsizei>(instances.size()));
}

void GlRenderer::DrawFullScreen(const Material& material, const Texture* texture) {
    Use(*material.GetShader(), material, texture);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // With a source texture the triangle ignores depth; without one it is tested against what the
    // pass has drawn. Depth is written in neither case.
    Switch(GL_DEPTH_TEST, texture == nullptr);
    glDepthMask(GL_FALSE);
    // This layout enables no attributes, so the vertex shader has to work out the three corners
    // without vertex data.
    glBindVertexArray(_emptyLayout);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlRenderer::DrawFlat(std::span<const FlatVertex> triangles, const Texture& texture,
                          const Material& material, const Mat4& transform) {
    Use(*material.GetShader(), material, &texture, transform);
    glEnable(GL_BLEND);
    // The source color is added unscaled, as premultiplied alpha needs: half-transparent white
    // comes as 0.5 in all four channels.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // With the test off OpenGL writes no depth either, so the depth mask needs no setting here.
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(_flatLayout);
    Fill(GL_ARRAY_BUFFER, _flatVertices, triangles, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

void GlRenderer::EndPass() {
    if (_pass.target != nullptr) {
        _textures[*_pass.target].FinishDrawing();
    }
    _pass = {};
}

// Dropping an entry deletes its GL objects. Until then a counterpart outlives its source, at most
// to the end of the frame.
void GlRenderer::EndFrame() {
    _meshes.DropOrphans();
    _shaders.DropOrphans();
    _textures.DropOrphans();
}

CompiledValues GlRenderer::Prepare(const Material& material, const PassValues& values) {
    // Takes the values it is given instead of those of the stored pass, so it works outside
    // BeginPass and EndPass.
    return _shaders[*material.GetShader()].Variant(material.Keywords(), values).Values();
}

Picture GlRenderer::ReadScreen() {
    Picture picture{Screen::Width(), Screen::Height()};
    // Starting with a std::size_t keeps the product out of int arithmetic. 1920 by 1080 at 4 bytes
    // takes 8294400 bytes.
    picture.pixels.resize(std::size_t{PixelTexture::BytesPerPixel} * picture.width *
                          picture.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // OpenGL returns the bottom row first, so the picture's first row is the lowest of the screen.
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    return picture;
}

void GlRenderer::Use(const Shader& shader, const Material& material, const Texture* mainTexture,
                     const Mat4& transform) {
    // The variant depends on the material's keywords and on the pass's values, so one material may
    // use different programs in different passes.
    const GlProgram& program = _shaders[shader].Variant(material.Keywords(), _pass.values);
    program.Use();
    int unit = 0;
    for (const auto& [name, type, location] : program.Uniforms()) {
        if (type == GL_FLOAT) {
            glUniform1f(location, material.Float(name));
        } else if (type == GL_FLOAT_VEC4) {
            const auto [r, g, b, a] = material.GetColor(name);
            // A global of the same name wins over the material's color.
            const Vec4 value = _pass.globals->FindVector(name).value_or(Vec4(r, g, b, a));
            glUniform4fv(location, 1, glm::value_ptr(value));
        } else if (type == GL_FLOAT_MAT4) {
            // The name is not looked at: a matrix uniform gets the draw's transform, which is the
            // identity unless the caller passes one, as DrawFlat does.
            glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(transform));
        } else if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
            // Units are handed out in the order of the samplers, the first getting 0 and the next
            // 1, and the sampler must name the unit that its texture is bound to.
            glUniform1i(location, unit);
            // The main texture comes from the draw call and other names from the pass's globals.
            // DrawMeshes passes none, so there it is null.
            BindTexture(unit++, name == "_MainTexture" ? mainTexture
                                                       : _pass.globals->FindTexture(name).get());
        }
    }
}

void GlRenderer::BindTexture(int unit, const Texture* texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (texture != nullptr) {
        _textures[*texture].BindForReading();
    } else {
        // Unbinds the unit, so the sampler does not read a texture left there by an earlier draw.
        glBindTexture(GL_TEXTURE_2D, 0);
    }
}

} // namespace

// The renderer's constructor already makes GL calls, so the context must be current before this is
// called.
std::shared_ptr<engine::RenderBackend> MakeGlRenderer() {
    return std::make_shared<GlRenderer>();
}

} // namespace backends
