#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/roster.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class RenderTexture;
class Shader;

enum class Projection { Perspective, Orthographic };
ENGINE_ENUM(Projection, Perspective, Orthographic)

/// What a camera draws over.
enum class ClearMode { Skybox, Color, DepthOnly, Nothing };
ENGINE_ENUM(ClearMode, Skybox, Color, DepthOnly, Nothing)

/// Flags for what a camera draws for shaders to read, as the globals "_CameraDepthTexture" and
/// "_CameraDepthNormalsTexture", before it draws its picture.
enum class DepthTextureMode { None = 0, Depth = 1, Normals = 2, DepthAndNormals = 3 };
ENGINE_ENUM(DepthTextureMode, None, Depth, Normals, DepthAndNormals)

/// All that one camera can take over from another.
struct CameraSettings {
    Projection projection = Projection::Perspective;
    /// From the bottom edge to the top, in degrees.
    float fieldOfView = 60;
    /// On a narrow screen the view opens up until it is this many degrees wide.
    float minHorizontalFieldOfView = 0;
    /// Half the height of an orthographic view, in world units.
    float orthographicSize = 5;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    /// Cameras draw in rising order of this.
    float depth = 0;
    ClearMode clearMode = ClearMode::Skybox;
    /// Also stands in for a missing skybox.
    Color backgroundColor = Color::Black();
    /// One bit for each layer that it draws.
    std::uint32_t cullingMask = ~0u;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    /// Null draws to the screen.
    std::shared_ptr<RenderTexture> targetTexture;
};

/// Draws the scene, looking along its object's forward axis, in every frame in which it is enabled.
/// A copy of its object draws into the same target texture with the same replacement shader, and
/// makes depth textures of its own.
class Camera final : public Component, public CameraSettings {
    ENGINE_TYPE(Camera, Component)

public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera that is marked as main; null when there is none.
    static Camera* Main();

    void CopyFrom(const Camera& other) { CameraSettings::operator=(other); }

    /// Draws with `shader`, and only the things whose own shader has the same value under `tag`;
    /// all things when `tag` is empty. Null draws as usual again.
    void SetReplacementShader(std::shared_ptr<Shader> shader, std::string tag);

    /// Of the target texture, or of the screen.
    int PixelWidth() const;
    int PixelHeight() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// Pixels from the bottom left, and in z the distance in front of the camera.
    Vec3 WorldToScreen(const Vec3& point) const;

    bool isMain = false;

private:
    friend class RenderService;

    void Validate() override;
    void OnEnabled() override;
    void OnDisabled() override { _seat.Leave(); }
    void CopyStateFrom(const Component& original, const CopyMap& copies) override;

    std::shared_ptr<Shader> _replacementShader;
    std::string _replacementTag;
    std::shared_ptr<RenderTexture> _depthTexture;
    std::shared_ptr<RenderTexture> _normalsTexture;
    Seat _seat;
};

} // namespace engine
