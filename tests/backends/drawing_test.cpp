#include <filesystem>

#include <gmock/gmock.h>

#include "backends/gl/gl_shader.h"
#include "backends/sdl/offscreen.h"
#include "engine/assets/asset_library.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/pass_values.h"
#include "engine/render/quality_levels.h"
#include "engine/render/rendering.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

using namespace engine;

namespace {

constexpr int Side = 96;

float Brightness(const Color& color) {
    return (color.r + color.g + color.b) / 3;
}

/// Looks straight down on a white floor, with +x to the right and +z to the top.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        _screen.PlugInto(GetRuntime());
        AddAsset("Cube", R"({"type": "Model", "shapes": [{"shape": "Box", "size": [1, 1, 1]}]})");
        AddAsset("Block",
                 R"({"MeshRenderer": {"model": "Cube", "materials": ["Materials/Sweet"]}})");
        AddAsset("Red", R"({"type": "Material", "shader": "Shaders/Lit",
                            "colors": {"_Color": "#ff0000"}})");
        Place(R"({"name": "Stage", "children": [
            {"name": "Floor", "template": "Block", "position": [0, -0.5, 0], "scale": [40, 1, 40]},
            {"name": "Sun", "rotation": [45, 90, 0], "Light": {}},
            {"name": "Eye", "position": [0, 10, 0], "rotation": [90, 0, 0], "Camera": {}}]})");
    }

    ~DrawingTest() override { EndRun(); }

    Camera& Eye() { return *At("Stage/Eye").GetComponent<Camera>(); }

    Renderer& PlaceRedBlock(const Vec3& position) {
        auto& block =
            *LoadAsset<Template>("Block")->Instantiate(position, {}).GetComponent<Renderer>();
        block.SetSharedMaterial(LoadAsset<Material>("Red"));
        return block;
    }

    /// Draws a frame, and gives the pixel that shows this point of the world.
    Color Seen(const Vec3& point) {
        Picture picture;
        Rendering::CaptureScreen([&](const Picture& taken) { picture = taken; });
        RunFrames();
        const Vec3 pixel = Eye().WorldToScreen(point);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    bool IsRed(const Vec3& point) {
        const Color color = Seen(point);
        return color.r > 0.7f && color.g < 0.2f;
    }

private:
    backends::Offscreen _screen{{Side, Side}};
};

} // namespace

TEST_F(DrawingTest, ThingsAppearWhereTheCameraSaysUnlessItsMaskLeavesThemOut) {
    PlaceRedBlock({3, 0.5f, 2}).GetSceneObject().SetLayer(4);
    EXPECT_GT(Eye().WorldToScreen({3, 1, 2}).x, Side / 2);
    for (const Projection projection : {Projection::Perspective, Projection::Orthographic}) {
        Eye().projection = projection;
        EXPECT_TRUE(IsRed({3, 1, 2}));
        EXPECT_FALSE(IsRed({-3, 1, 2}));
    }
    Eye().cullingMask = ~(1u << 4);
    EXPECT_FALSE(IsRed({3, 1, 2}));
}

TEST_F(DrawingTest, AShadowDarkensAtEveryQualityLevel) {
    Renderer& block = PlaceRedBlock({0, 2, 0});
    for (int level = 0; level < std::ssize(QualityLevels::All()); ++level) {
        QualityLevels::Select(level);
        EXPECT_GT(Brightness(Seen({-2, 0, 0})), 0.9f);
        EXPECT_LT(Brightness(Seen({2, 0, 0})), 0.7f);
    }
    block.castShadows = false;
    EXPECT_GT(Brightness(Seen({2, 0, 0})), 0.9f);
}

TEST_F(DrawingTest, FogTintsByDistanceInEveryMode) {
    LoadAsset<Template>("Block")->Instantiate({-1, 7, 0}, {});
    Environment& environment = Environment::Current();
    environment = {.fog = true, .fogColor = {0, 0, 1}, .fogDensity = 0.1f, .fogEnd = 14};
    for (const FogMode mode : EnumValues<FogMode>()) {
        environment.fogMode = mode;
        const Color near = Seen({-1, 7.5f, 0});
        const Color far = Seen({3, 0, 3});
        EXPECT_LT(far.r, near.r - 0.3f) << NameOf(mode);
        EXPECT_GT(far.b, 0.9f);
    }
}

TEST_F(DrawingTest, AnObjectsOwnMaterialBlendsWithoutTouchingTheOthers) {
    PlaceRedBlock({2, 0.5f, 0});
    const auto glass = PlaceRedBlock({-2, 0.5f, 0}).OwnMaterial();
    glass->SetColor("_Color", {1, 0, 0, 0.5f});
    glass->SetKeyword("_ALPHABLEND_ON", true);
    glass->SetFloat("_SrcBlend", static_cast<float>(BlendFactor::SourceAlpha));
    glass->SetFloat("_DstBlend", static_cast<float>(BlendFactor::OneMinusSourceAlpha));
    glass->SetRenderQueue(3000);
    EXPECT_NEAR(Seen({-2, 1, 0}).g, 0.5f, 0.1f);
    EXPECT_TRUE(IsRed({2, 1, 0}));
    glass->Destroy();
    EXPECT_GT(Seen({-2, 1, 0}).g, 0.9f);
}

TEST_F(DrawingTest, EqualModelsShareADrawCallAndWhatIsOutOfViewCostsNothing) {
    PlaceRedBlock({0, 1, 0});
    RunFrames();
    const DrawStatistics one = Rendering::LastStatistics();
    PlaceRedBlock({500, 1, 0});
    RunFrames();
    EXPECT_EQ(Rendering::LastStatistics().triangles, one.triangles);
    for (int i = 1; i < 4; ++i) {
        PlaceRedBlock({i, 1, 0});
    }
    RunFrames();
    EXPECT_EQ(Rendering::LastStatistics().drawCalls, one.drawCalls);
    EXPECT_GT(Rendering::LastStatistics().triangles, one.triangles);
}

TEST_F(DrawingTest, TransparentThingsShareADrawCallUnlessAnotherLiesBetweenThem) {
    const auto place = [this](float height) -> Renderer& {
        Renderer& block = PlaceRedBlock({0, height, 0});
        block.SetSharedMaterial(LoadAsset<Material>("Materials/ToothDead"));
        RunFrames();
        return block;
    };
    place(1);
    const DrawStatistics one = Rendering::LastStatistics();
    place(5);
    Renderer& middle = place(3);
    EXPECT_EQ(Rendering::LastStatistics().drawCalls, one.drawCalls);
    EXPECT_GT(Rendering::LastStatistics().triangles, one.triangles);
    middle.OwnMaterial()->SetColor("_Color", {0, 0, 1, 0.5f});
    RunFrames();
    EXPECT_EQ(Rendering::LastStatistics().drawCalls, one.drawCalls + 2);
}

TEST_F(DrawingTest, ShadersReadTheDepthTextureAndAReplacementShaderTakesOver) {
    AddFile("ShowDepth.glsl", R"(#include "Shaders/Mesh"
        #ifdef VERTEX
        void main() { gl_Position = viewProjection * WorldPosition(); }
        #else
        uniform highp sampler2D _CameraDepthTexture;
        out vec4 pixel;
        void main() { pixel = texelFetch(_CameraDepthTexture, ivec2(gl_FragCoord.xy), 0).rrra; }
        #endif)");
    PlaceRedBlock({0, 4.5f, 0});
    Eye().projection = Projection::Orthographic;
    Eye().farPlane = 20;
    Eye().depthTextureMode = DepthTextureMode::DepthAndNormals;
    Eye().SetReplacementShader(LoadAsset<Shader>("ShowDepth"), "");
    EXPECT_NEAR(Seen({0, 5, 0}).r, 0.25f, 0.03f);
    EXPECT_NEAR(Seen({3, 0, 0}).r, 0.5f, 0.03f);

    Eye().SetReplacementShader(LoadAsset<Shader>("ShowDepth"), "RenderType");
    EXPECT_EQ(Seen({3, 0, 0}), Color::Black()) << "its tag matches nothing";
    Eye().SetReplacementShader(LoadAsset<Shader>("Shaders/Normals"), "RenderType");
    const Color up = Seen({3, 0, 0});
    EXPECT_NEAR(up.r, 0.5f, 0.02f);
    EXPECT_NEAR(up.g, 1, 0.02f);
}

TEST_F(DrawingTest, AMaterialSetsTheValuesOfAShaderThatDeclaresThemInAnyValidWay) {
    AddFile("Tinted.glsl", R"(#include "Shaders/Mesh"
        #ifdef VERTEX
        void main() { gl_Position = viewProjection * WorldPosition(); }
        #else
        uniform mediump vec4 _Spare, /* what it shows */
            _Tint;
        uniform float _Weights[2], _Bright; // how much of it
        out vec4 pixel;
        void main() { pixel = vec4(_Tint.rgb * _Bright + _Spare.rgb * _Weights[0], 1.0); }
        #endif)");
    AddAsset("Tinted", R"({"type": "Material", "shader": "Tinted", "floats": {"_Bright": 1},
                           "colors": {"_Tint": "#ff0000", "_Spare": "#000000"}})");
    Renderer& block = PlaceRedBlock({0, 1, 0});
    block.SetSharedMaterial(LoadAsset<Material>("Tinted"));
    EXPECT_TRUE(IsRed({0, 1, 0}));
    block.OwnMaterial()->SetFloat("_Bright", 0);
    EXPECT_EQ(Seen({0, 1, 0}), Color::Black());
}

TEST_F(DrawingTest, EveryValueThatTheCompilerFindsForAMaterialIsOneTheShaderReads) {
    for (const std::string name : {"Copy", "Depth", "Interface", "Lit", "Normals", "Sky"}) {
        SCOPED_TRACE(name);
        const std::shared_ptr<Shader> shader = LoadAsset<Shader>("Shaders/" + name);
        backends::GlShader compiled(*shader);
        for (const float shadows : {0.0f, 1.0f, 2.0f}) {
            PassValues values;
            values.shadow.w = shadows;
            const std::vector<std::string> keywords(shader->Keywords().begin(),
                                                    shader->Keywords().end());
            for (const auto& uniform : compiled.Variant(keywords, values).Uniforms()) {
                // An array's first element is named with its index, and a material sets none.
                if (uniform.type == GL_FLOAT && !uniform.name.ends_with(']')) {
                    EXPECT_TRUE(shader->Floats().contains(uniform.name)) << uniform.name;
                } else if (uniform.type == GL_FLOAT_VEC4 && !uniform.name.ends_with(']')) {
                    EXPECT_TRUE(shader->Colors().contains(uniform.name)) << uniform.name;
                }
            }
        }
    }
}

TEST_F(DrawingTest, ADialogCoversTheScreenAndDesaturationGreys) {
    Place(R"({"name": "Canvas", "rect": {}, "Canvas": {}, "children": [
        {"name": "Dialog", "rect": {"size": [30, 30]}, "Image": {"color": "#ff0000"},
         "Canvas": {"overrideSorting": true, "sortingOrder": 2}},
        {"name": "Screen", "rect": {"stretch": [0, 0, 0, 0]},
         "Image": {"color": "#00ff00", "material": "Materials/InterfaceDesaturated"}}]})");
    EXPECT_TRUE(IsRed({0, 0, 0}));
    const Color screen = Seen({4, 0, 4});
    EXPECT_NEAR(screen.r, 0.59f, 0.02f);
    EXPECT_EQ(screen.r, screen.g);
}

TEST_F(DrawingTest, AWorldCanvasStandsWhereItsTransformPutsIt) {
    Place(R"({"rect": {"size": [200, 200]}, "position": [3, 1, 0], "rotation": [90, 0, 0],
              "scale": 0.01, "Canvas": {"space": "World"}, "Image": {"color": "#ff0000"}})");
    EXPECT_TRUE(IsRed({3, 1, 0}));
    EXPECT_FALSE(IsRed({0, 1, 0}));
}

TEST_F(DrawingTest, ParticlesBurstAtEveryEnablingAndDieAway) {
    SceneObject& effect = Place(R"({"position": [0, 1, 0], "ParticleEmitter": {"model": "Cube",
        "materials": ["Red"], "lifetime": [1, 1], "speed": [0, 0], "gravity": 0}})");
    for (int burst = 0; burst < 2; ++burst) {
        EXPECT_TRUE(effect.GetComponent<ParticleEmitter>()->IsAlive());
        EXPECT_TRUE(IsRed({0, 1, 0}));
        Rendering::SetEnabled(false);
        RunFor(1.1f);
        EXPECT_FALSE(effect.GetComponent<ParticleEmitter>()->IsAlive());
        EXPECT_FALSE(IsRed({0, 1, 0}));
        effect.SetActive(false);
        effect.SetActive(true);
    }
}

TEST_F(DrawingTest, ABrokenShaderEndsTheRunWithOneSentence) {
    AddFile("Broken.glsl", "nonsense");
    PlaceRedBlock({0, 1, 0}).SetSharedMaterial(
        std::make_shared<Material>(LoadAsset<Shader>("Broken")));
    RunFrames();
    EXPECT_THAT(GetRuntime().Failure(),
                testing::Optional(testing::MatchesRegex("Broken.glsl:1: [^\n]+")));
}

TEST_F(DrawingTest, AScreenshotSaysWhetherItWasWritten) {
    PlaceRedBlock({0, 1, 0});
    std::vector<bool> results;
    const std::string file = SaveFolder().Path() + "/shot.png";
    for (const std::string& name : {file, file + "/below_a_file.png"}) {
        Rendering::SaveScreenshot(name, [&](bool saved) { results.push_back(saved); });
    }
    RunFrames();
    EXPECT_THAT(results, testing::ElementsAre(true, false));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}
