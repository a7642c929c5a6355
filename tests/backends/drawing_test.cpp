/*
 * Draws small scenes into an offscreen picture and checks single pixels and draw statistics, then
 * tests how shader files are read and how their mistakes are reported. The fixture sets up a
 * floor, a sun and a camera; a test adds blocks, materials or shader files, and Seen runs a frame
 * and picks the pixel under a world point. The shader tests also compile directly through
 * backends::GlShader: ForEachVariant walks the combinations of keywords, shadows and fog, while
 * CompilerSays and PlacesIn turn a failed compile into a list of places.
 */
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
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
#include "engine/render/render_backend.h"
#include "engine/render/rendering.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

using namespace engine;
using testing::ElementsAreArray;

namespace {

// Width and height of the picture in pixels, so the middle of the screen is at 48.
constexpr int Side = 96;

// A plain average that leaves alpha out: white gives 1 and pure red gives a third.
float Brightness(const Color& color) {
    return (color.r + color.g + color.b) / 3;
}

/// Looks straight down on a white floor, with +x to the right and +z to the top.
class DrawingTest : public EngineTest {
protected:
    // The assets come before the scene that names them: Stage uses Block, and Block uses Cube. The
    // floor is 1 thick with its centre at -0.5, so its top lies at height 0. The sun shines
    // downwards at 45 degrees towards +x, so a thing at height 2 throws its shadow 2 to the right.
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

    // Ends the run while _screen still exists, since members are destroyed only after this body.
    ~DrawingTest() override { EndRun(); }

    Camera& Eye() { return *At("Stage/Eye").GetComponent<Camera>(); }

    // The template brings the floor's material, which is swapped here for the red one. The blocks
    // share that one material, so a test that wants to alter a single block goes through
    // OwnMaterial instead. The reference is good for as long as the placed object is.
    Renderer& PlaceRedBlock(const Vec3& position) {
        auto& block =
            *LoadAsset<Template>("Block")->Instantiate(position, {}).GetComponent<Renderer>();
        block.SetSharedMaterial(LoadAsset<Material>("Red"));
        return block;
    }

    /// Draws a frame, and gives the pixel that shows this point of the world.
    Color Seen(const Vec3& point) {
        // CaptureScreen only asks for the picture; the callback fills this local while RunFrames
        // runs, so the request has to come first. The point is projected with the camera as it
        // stands after the frame, and the fractional position is cut to a whole pixel. The point
        // must lie in view, or the position falls outside the picture.
        Picture picture;
        Rendering::CaptureScreen([&](const Picture& taken) { picture = taken; });
        RunFrames();
        const Vec3 pixel = Eye().WorldToScreen(point);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // The white floor is high in red too, so it is the low green that tells a red block from it.
    // Every call draws anew, so changes made since the last one show.
    bool IsRed(const Vec3& point) {
        const Color color = Seen(point);
        return color.r > 0.7f && color.g < 0.2f;
    }

private:
    backends::Offscreen _screen{{Side, Side}};
};

} // namespace

TEST_F(DrawingTest, ThingsAppearWhereTheCameraSaysUnlessItsMaskLeavesThemOut) {
    // The block's centre is at 0.5, so its top face is at height 1, which is the height that the
    // points below ask for.
    PlaceRedBlock({3, 0.5f, 2}).GetSceneObject().SetLayer(4);
    // Ties the projection to the world: if the camera's mapping and the picture were mirrored
    // alike, the pixel checks alone would still agree with each other.
    EXPECT_GT(Eye().WorldToScreen({3, 1, 2}).x, Side / 2);
    for (const Projection projection : {Projection::Perspective, Projection::Orthographic}) {
        Eye().projection = projection;
        EXPECT_TRUE(IsRed({3, 1, 2}));
        // The mirrored point must show the floor, so a picture flipped left to right fails here.
        EXPECT_FALSE(IsRed({-3, 1, 2}));
    }
    // Every layer but 4, the one that the block was put on.
    Eye().cullingMask = ~(1u << 4);
    EXPECT_FALSE(IsRed({3, 1, 2}));
}

TEST_F(DrawingTest, AShadowDarkensAtEveryQualityLevel) {
    // The shadow of a block at height 2 falls around x = 2. Going back from {2, 0, 0} towards the
    // sun, the ray is at x = 0 when it reaches height 2, which is the block's middle; from {-2, 0,
    // 0} it is at x = -4 and passes the block by.
    Renderer& block = PlaceRedBlock({0, 2, 0});
    for (int level = 0; level < std::ssize(QualityLevels::All()); ++level) {
        QualityLevels::Select(level);
        EXPECT_GT(Brightness(Seen({-2, 0, 0})), 0.9f);
        EXPECT_LT(Brightness(Seen({2, 0, 0})), 0.7f);
    }
    // The same spot must be bright again without the shadow, which proves that the darkness above
    // came from the block and not from the place. It is checked at the last level that the loop
    // selected.
    block.castShadows = false;
    EXPECT_GT(Brightness(Seen({2, 0, 0})), 0.9f);
}

TEST_F(DrawingTest, FogTintsByDistanceInEveryMode) {
    // A block in the floor's own material, so that near and far differ by their distance and not
    // by their colour. Its top is at 7.5, 2.5 below the camera, while the floor is 10 below. Its
    // shadow falls around x = 6, clear of the far point.
    LoadAsset<Template>("Block")->Instantiate({-1, 7, 0}, {});
    Environment& environment = Environment::Current();
    // Assigning a whole new value puts the fields that are not named here back to their defaults.
    environment = {.fog = true, .fogColor = {0, 0, 1}, .fogDensity = 0.1f, .fogEnd = 14};
    for (const FogMode mode : EnumValues<FogMode>()) {
        environment.fogMode = mode;
        const Color near = Seen({-1, 7.5f, 0});
        const Color far = Seen({3, 0, 3});
        // White has full red and the fog has none, so red falls as the fog thickens. Blue tells
        // nothing of the kind, being full in both, and must therefore stay high at the far point
        // whatever the mix.
        EXPECT_LT(far.r, near.r - 0.3f) << NameOf(mode);
        EXPECT_GT(far.b, 0.9f);
    }
}

TEST_F(DrawingTest, AnObjectsOwnMaterialBlendsWithoutTouchingTheOthers) {
    PlaceRedBlock({2, 0.5f, 0});
    // The material of this one block from now on; the other block keeps the shared one, which is
    // checked after the blending.
    const auto glass = PlaceRedBlock({-2, 0.5f, 0}).OwnMaterial();
    glass->SetColor("_Color", {1, 0, 0, 0.5f});
    glass->SetKeyword("_ALPHABLEND_ON", true);
    glass->SetFloat("_SrcBlend", static_cast<float>(BlendFactor::SourceAlpha));
    glass->SetFloat("_DstBlend", static_cast<float>(BlendFactor::OneMinusSourceAlpha));
    // Blending mixes with what is already in the picture, so the block has to be drawn after the
    // floor behind it.
    glass->SetRenderQueue(3000);
    // The block's green is 0 and the floor's about 1, so half of each gives 0.5. An opaque block
    // would give 0 and an undrawn one about 1.
    EXPECT_NEAR(Seen({-2, 1, 0}).g, 0.5f, 0.1f);
    EXPECT_TRUE(IsRed({2, 1, 0}));
    // With its material destroyed the block is no longer drawn, and the floor shows at full green
    // again.
    glass->Destroy();
    EXPECT_GT(Seen({-2, 1, 0}).g, 0.9f);
}

TEST_F(DrawingTest, EqualModelsShareADrawCallAndWhatIsOutOfViewCostsNothing) {
    PlaceRedBlock({0, 1, 0});
    RunFrames();
    // A copy, to hold the numbers of this frame against those of later ones. It counts the floor
    // as well as the one block, so the tests below compare with it rather than with fixed numbers.
    const DrawStatistics one = Rendering::LastStatistics();
    // Far beyond the 40 wide floor and out of the camera's view, so it must add no triangles.
    PlaceRedBlock({500, 1, 0});
    RunFrames();
    EXPECT_EQ(Rendering::LastStatistics().triangles, one.triangles);
    // Three more blocks in view with the same model and material: more triangles, but not one more
    // draw call.
    for (int i = 1; i < 4; ++i) {
        PlaceRedBlock({i, 1, 0});
    }
    RunFrames();
    EXPECT_EQ(Rendering::LastStatistics().drawCalls, one.drawCalls);
    EXPECT_GT(Rendering::LastStatistics().triangles, one.triangles);
}

TEST_F(DrawingTest, TransparentThingsShareADrawCallUnlessAnotherLiesBetweenThem) {
    // Swaps the red for the see-through material and draws a frame, so that LastStatistics is up
    // to date as soon as this returns.
    const auto place = [this](float height) -> Renderer& {
        Renderer& block = PlaceRedBlock({0, height, 0});
        block.SetSharedMaterial(LoadAsset<Material>("Materials/ToothDead"));
        RunFrames();
        return block;
    };
    place(1);
    const DrawStatistics one = Rendering::LastStatistics();
    // Placed before the one at height 3, so the order of placing is not the order of depth.
    place(5);
    Renderer& middle = place(3);
    EXPECT_EQ(Rendering::LastStatistics().drawCalls, one.drawCalls);
    EXPECT_GT(Rendering::LastStatistics().triangles, one.triangles);
    // From the camera's far side to its near side the blocks now lie at 1, 3 and 5, with a
    // different material in the middle. The outer two can no longer be joined without drawing one
    // of them out of order, so the one call becomes three: 1, then 3, then 5.
    middle.OwnMaterial()->SetColor("_Color", {0, 0, 1, 0.5f});
    RunFrames();
    EXPECT_EQ(Rendering::LastStatistics().drawCalls, one.drawCalls + 2);
}

TEST_F(DrawingTest, ShadersReadTheDepthTextureAndAReplacementShaderTakesOver) {
    // Paints the depth as a grey: the one channel of the depth texture is repeated in red, green
    // and blue. It has no tag, which matters for the replacement by tag further down.
    AddFile("ShowDepth.glsl", R"(#include "Shaders/Mesh"
        #ifdef VERTEX
        void main() { gl_Position = viewProjection * WorldPosition(); }
        #else
        uniform highp sampler2D _CameraDepthTexture;
        out vec4 pixel;
        void main() { pixel = texelFetch(_CameraDepthTexture, ivec2(gl_FragCoord.xy), 0).rrra; }
        #endif)");
    PlaceRedBlock({0, 4.5f, 0});
    // Orthographic depth grows evenly with distance, so with the far plane at 20 the expected
    // values are plain fractions. The block's top is at 5, 5 below the camera, which gives 5 / 20
    // = 0.25; the floor gives 10 / 20 = 0.5. The tolerance leaves room for the near plane.
    Eye().projection = Projection::Orthographic;
    Eye().farPlane = 20;
    Eye().depthTextureMode = DepthTextureMode::DepthAndNormals;
    Eye().SetReplacementShader(LoadAsset<Shader>("ShowDepth"), "");
    EXPECT_NEAR(Seen({0, 5, 0}).r, 0.25f, 0.03f);
    EXPECT_NEAR(Seen({3, 0, 0}).r, 0.5f, 0.03f);

    // With an empty tag name the shader replaced that of everything; with a name, only things
    // whose tag matches the shader's are drawn, so this one leaves the floor out.
    Eye().SetReplacementShader(LoadAsset<Shader>("ShowDepth"), "RenderType");
    EXPECT_EQ(Seen({3, 0, 0}), Color::Black()) << "its tag matches nothing";
    Eye().SetReplacementShader(LoadAsset<Shader>("Shaders/Normals"), "RenderType");
    const Color up = Seen({3, 0, 0});
    // The normal is stored as n * 0.5 + 0.5. The floor's is {0, 1, 0} in the world, giving 0.5 in
    // red and 1 in green; in the camera's own space it would point at the viewer and green would
    // be 0.5.
    EXPECT_NEAR(up.r, 0.5f, 0.02f);
    EXPECT_NEAR(up.g, 1, 0.02f);
}

TEST_F(DrawingTest, AMaterialSetsTheValuesOfAShaderThatDeclaresThemInAnyValidWay) {
    // With CRLF line ends, a continued macro, a continued declaration, and a body that both
    // branches open.
    std::string tinted = R"(#include "Shaders/Mesh"
        #define DECLARE(type, names) \
            uniform mediump type names;
        #ifdef VERTEX
        void main() {
            gl_Position = viewProjection * WorldPosition();
        #else
        DECLARE(vec4, _Spare)
        uniform mediump vec4 /* what it shows */ \
            _Tint;
        uniform float _Weights[2], _Bright; // how much of it
        out vec4 pixel;
        void main() {
            pixel = vec4(_Tint.rgb * _Bright + _Spare.rgb * _Weights[0], 1.0);
        #endif
        })";
    // Searching on from at + 2 steps over the pair just written. From at + 1 it would find the
    // same line feed again and never end.
    for (auto at = tinted.find('\n'); at != std::string::npos; at = tinted.find('\n', at + 2)) {
        tinted.replace(at, 1, "\r\n");
    }
    AddFile("Tinted.glsl", tinted);
    // With _Spare black its term is zero whatever _Weights holds, so the pixel is _Tint times
    // _Bright: red now, and black once _Bright is 0.
    AddAsset("Tinted", R"({"type": "Material", "shader": "Tinted", "floats": {"_Bright": 1},
                           "colors": {"_Tint": "#ff0000", "_Spare": "#000000"}})");
    Renderer& block = PlaceRedBlock({0, 1, 0});
    block.SetSharedMaterial(LoadAsset<Material>("Tinted"));
    // This point is inside the block, but it lies straight below the camera, where every height
    // falls on the same pixel as the block's top.
    EXPECT_TRUE(IsRed({0, 1, 0}));
    block.OwnMaterial()->SetFloat("_Bright", 0);
    EXPECT_EQ(Seen({0, 1, 0}), Color::Black());
}

namespace {

/// Calls `look` with what the compiler finds in each variant that the engine may compile: in
/// every kind of shadow and fog, and with each choice of the shader's keywords.
void ForEachVariant(const Shader& shader, const std::function<void(const CompiledValues&)>& look) {
    // One GlShader serves all the variants; `look` gets each one's values by reference and should
    // copy what it wants to keep.
    backends::GlShader compiled(shader);
    const std::vector<std::string> all(shader.Keywords().begin(), shader.Keywords().end());
    // Each bit of `chosen` stands for one keyword, so two keywords give 0 to 3, and 2 means the
    // second alone. Every further keyword doubles the number of compiles, on top of each kind of
    // shadow and fog.
    for (unsigned chosen = 0; chosen < (1u << all.size()); ++chosen) {
        std::vector<std::string> keywords;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if ((chosen & (1u << i)) != 0) {
                keywords.push_back(all[i]);
            }
        }
        for (const ShadowMode shadows : EnumValues<ShadowMode>()) {
            for (int fog = 0; fog <= static_cast<int>(FogMode::ExponentialSquared); ++fog) {
                SCOPED_TRACE(fmt::format("{} with shadows {} and fog {}", fmt::join(keywords, " "),
                                         static_cast<int>(shadows), fog));
                // Variant takes the kind of shadow and of fog from these two fields, as floats;
                // the rest stays at its defaults.
                PassValues values;
                values.shadow.w = static_cast<float>(shadows);
                values.fog.x = static_cast<float>(fog);
                look(compiled.Variant(keywords, values).Values());
            }
        }
    }
}

} // namespace

TEST_F(DrawingTest, EveryValueThatTheCompilerFindsForAMaterialIsOneTheShaderReads) {
    for (const std::string name : {"Copy", "Depth", "Interface", "Lit", "Normals", "Sky"}) {
        SCOPED_TRACE(name);
        const std::shared_ptr<Shader> shader = LoadAsset<Shader>("Shaders/" + name);
        ForEachVariant(*shader, [&](const CompiledValues& values) {
            // Unread gives what the compiler found and the shader's own reading missed, so an
            // empty answer means that nothing was overlooked in this variant.
            EXPECT_THAT(shader->Unread(values), testing::IsEmpty());
        });
    }
    // Included by one of the cases. There _Value is a float without _WIDE and a vec4 with it, so
    // that case expects it among the floats and among the colors.
    AddFile("Branches.glsl",
            "#ifdef _WIDE\n#define VALUE vec4\n#else\n#define VALUE float\n#endif\n");
    // Every value is used in the vertex stage, so that the compiler keeps it active.
    struct Case {
        // `declarations` goes before main and `used` is an expression inside it. The expected
        // names have to be in ascending order, because they are compared in order with a sorted
        // set.
        std::string declarations, used;
        std::vector<std::string> floats, colors;
    };
    const Case cases[] = {
        {"uniform float \\\n_TopSpan;\nuniform vec4 _Co\\\r\nlor;",
         "_TopSpan + _Color.x",
         {"_TopSpan"},
         {"_Color"}},
        {"#ifdef _LOW\nfloat Twice(float x) {\n#else\nfloat Twice(highp float x) {\n#endif\n"
         "    return 2.0 * x;\n}\nuniform float _AfterBoth;",
         "Twice(_AfterBoth)",
         {"_AfterBoth"},
         {}},
        {"#define DECLARE \\\r\n    uniform float _Declared;\r\nDECLARE\r\nuniform vec4 _Seen;\r\n",
         "_Declared + _Seen.x",
         {"_Declared"},
         {"_Seen"}},
        {"uniform float _A;\runiform vec4 _B;\r#ifdef _HAS_C\runiform float _C;\r#else\r"
         "uniform float _NotC;\r#endif\r",
         "_A + _B.x\r#ifdef _HAS_C\r + _C\r#else\r + _NotC\r#endif\r",
         {"_A", "_C", "_NotC"},
         {"_B"}},
        {"#if SHADOW_MODE == 2\nuniform float _Soft;\n#elif SHADOW_MODE == 1\nuniform float "
         "_Hard;\n"
         "#else\nuniform vec4 _Unshaded;\n#endif",
         "\n#if SHADOW_MODE == 2\n_Soft\n#elif SHADOW_MODE == "
         "1\n_Hard\n#else\n_Unshaded.x\n#endif\n",
         {"_Hard", "_Soft"},
         {"_Unshaded"}},
        {"#define LOW lowp\n#define DECLARE(type, name) uniform LOW type name;\n"
         "DECLARE(float, _Made)\nDECLARE(\n    vec4,\n    _MadeColor)\n#define NAMES _X, _Y\n"
         "uniform float NAMES;",
         "_Made + _MadeColor.x + _X + _Y",
         {"_Made", "_X", "_Y"},
         {"_MadeColor"}},
        {"struct Light { vec4 color; float power; } sun;\nuniform float\t_Tabbed,\f_Fed;",
         "_Tabbed + _Fed",
         {"_Fed", "_Tabbed"},
         {}},
        {"\xEF\xBB\xBFuniform float _Marked;", "_Marked", {"_Marked"}, {}},
        {"#include \"Branches\"\nuniform VALUE _Value;", "_Value", {"_Value"}, {"_Value"}},
        // What must come before any code comes before the engine's own.
        {"#version 300 es\n// The extensions.\n#extension GL_OES_standard_derivatives : enable\n"
         "#ifdef GL_EXT_shader_texture_lod\n#extension GL_EXT_shader_texture_lod : enable\n"
         "#endif\nuniform float _AfterExtensions;",
         "_AfterExtensions",
         {"_AfterExtensions"},
         {}},
        // A struct's members are no material's to set, as an array's elements are not.
        {"struct Light { float power; vec4 tint; };\nuniform Light _Sun, _Lights[2];\n"
         "uniform float _Own;",
         "_Own + _Sun.power + _Sun.tint.x + _Lights[1].power",
         {"_Own"},
         {}},
        {"uniform float _Weights[2], _Gain; // and /* in a comment\nuniform vec4 /* */ _Last;",
         "_Weights[1] + _Gain + _Last.x",
         {"_Gain"},
         {"_Last"}},
    };
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declarations);
        const std::string path = "Tricky" + std::to_string(count++);
        // The line break after the declarations is needed because some end in a directive or a
        // comment, which would swallow main. For the same reason a `used` that holds directives
        // begins with a line break of its own. A vec4 made from one number takes any scalar
        // expression.
        AddFile(path + ".glsl", c.declarations +
                                    "\nvoid main() {\n#ifdef VERTEX\n    gl_Position = vec4(" +
                                    c.used + ");\n#endif\n}\n");
        const std::shared_ptr<Shader> shader = LoadAsset<Shader>(path);
        std::set<std::string> floats;
        std::set<std::string> colors;
        // A name may exist in some variants only, so the sets gather the names over all of them
        // before they are compared. In the case with _HAS_C, _C and _NotC are never active
        // together.
        ForEachVariant(*shader, [&](const CompiledValues& values) {
            EXPECT_THAT(shader->Unread(values), testing::IsEmpty());
            floats.insert(values.floats.begin(), values.floats.end());
            colors.insert(values.colors.begin(), values.colors.end());
        });
        EXPECT_THAT(floats, ElementsAreArray(c.floats));
        EXPECT_THAT(colors, ElementsAreArray(c.colors));
        // Unread catches only names that the reading lacks. Holding both the compiler's names and
        // the shader's to the same list also catches names that the reading makes up.
        EXPECT_THAT(shader->Floats(), ElementsAreArray(c.floats));
        EXPECT_THAT(shader->Colors(), ElementsAreArray(c.colors));
    }
}

TEST_F(DrawingTest, TheGamesWarmUpHoldsTheReadingOfAShaderToTheCompiler) {
    // The uniform comes into being only through a macro, and the material gives it no value. The
    // warm-up must finish without reporting either.
    AddFile("Warm.glsl",
            "#define DECLARE(name) uniform float name;\nDECLARE(_Unset)\n"
            "void main() {\n#ifdef VERTEX\n    gl_Position = vec4(_Unset);\n#endif\n}\n");
    AddAsset("Warm", R"({"type": "Material", "shader": "Warm"})");
    AddAsset("WarmShaders", R"({"type": "ShaderVariantCollection", "materials": ["Warm"]})");
    const std::shared_ptr<ShaderVariantCollection> shaders =
        LoadAsset<ShaderVariantCollection>("WarmShaders");
    shaders->WarmUp();
    EXPECT_TRUE(shaders->IsWarmedUp());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(DrawingTest, ADialogCoversTheScreenAndDesaturationGreys) {
    // Screen comes later and covers everything, so Dialog is seen in the middle only because its
    // own canvas overrides the sorting.
    Place(R"({"name": "Canvas", "rect": {}, "Canvas": {}, "children": [
        {"name": "Dialog", "rect": {"size": [30, 30]}, "Image": {"color": "#ff0000"},
         "Canvas": {"overrideSorting": true, "sortingOrder": 2}},
        {"name": "Screen", "rect": {"stretch": [0, 0, 0, 0]},
         "Image": {"color": "#00ff00", "material": "Materials/InterfaceDesaturated"}}]})");
    EXPECT_TRUE(IsRed({0, 0, 0}));
    // A point far enough from the middle to miss the 30 pixel wide dialog.
    const Color screen = Seen({4, 0, 4});
    // Luminance weighs green at about 0.59, so pure green turns into a grey of that value. Equal
    // red and green show that it is a grey.
    EXPECT_NEAR(screen.r, 0.59f, 0.02f);
    EXPECT_EQ(screen.r, screen.g);
}

TEST_F(DrawingTest, AWorldCanvasStandsWhereItsTransformPutsIt) {
    // 200 units at a scale of 0.01 make a square 2 wide, from x = 2 to 4. The turn about x lays it
    // flat, to face the camera above.
    Place(R"({"rect": {"size": [200, 200]}, "position": [3, 1, 0], "rotation": [90, 0, 0],
              "scale": 0.01, "Canvas": {"space": "World"}, "Image": {"color": "#ff0000"}})");
    EXPECT_TRUE(IsRed({3, 1, 0}));
    EXPECT_FALSE(IsRed({0, 1, 0}));
}

TEST_F(DrawingTest, ParticlesBurstAtEveryEnablingAndDieAway) {
    // Without speed or gravity the particles stay where they start, at the point that is looked
    // at.
    SceneObject& effect = Place(R"({"position": [0, 1, 0], "ParticleEmitter": {"model": "Cube",
        "materials": ["Red"], "lifetime": [1, 1], "speed": [0, 0], "gravity": 0}})");
    for (int burst = 0; burst < 2; ++burst) {
        EXPECT_TRUE(effect.GetComponent<ParticleEmitter>()->IsAlive());
        EXPECT_TRUE(IsRed({0, 1, 0}));
        Rendering::SetEnabled(false);
        // Longer than the lifetime of exactly 1, and with drawing off: the particles must age by
        // time and not by being drawn.
        RunFor(1.1f);
        EXPECT_FALSE(effect.GetComponent<ParticleEmitter>()->IsAlive());
        EXPECT_FALSE(IsRed({0, 1, 0}));
        // Off and on again has to start a second burst, which the next round of the loop checks.
        effect.SetActive(false);
        effect.SetActive(true);
    }
}

TEST_F(DrawingTest, ABrokenShaderEndsTheRunWithOneSentence) {
    AddFile("Broken.glsl", "nonsense");
    PlaceRedBlock({0, 1, 0}).SetSharedMaterial(
        std::make_shared<Material>(LoadAsset<Shader>("Broken")));
    RunFrames();
    // MatchesRegex has to match the whole text and the pattern allows no line break, so a second
    // line in the message would fail.
    EXPECT_THAT(GetRuntime().Failure(),
                testing::Optional(testing::MatchesRegex("Broken.glsl:1: [^\n]+")));
}

TEST_F(DrawingTest, AScreenshotSaysWhetherItWasWritten) {
    PlaceRedBlock({0, 1, 0});
    std::vector<bool> results;
    const std::string file = SaveFolder().Path() + "/shot.png";
    // The second name lies below the first, which is a plain file once written, so no file can be
    // made there. The answers are expected in the order of the requests.
    for (const std::string& name : {file, file + "/below_a_file.png"}) {
        Rendering::SaveScreenshot(name, [&](bool saved) { results.push_back(saved); });
    }
    RunFrames();
    EXPECT_THAT(results, testing::ElementsAre(true, false));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

namespace {

/// Each line of what compiling the shader's variant says; none when it compiles.
std::vector<std::string> CompilerSays(const Shader& shader,
                                      const std::vector<std::string>& keywords, float shadows) {
    // Only the keywords and the kind of shadow choose the variant here; fog keeps its default. A
    // failed compile arrives as one AssetError whose text holds all the complaints, one to a line.
    backends::GlShader compiled(shader);
    PassValues values;
    values.shadow.w = shadows;
    try {
        compiled.Variant(keywords, values);
    } catch (const AssetError& error) {
        std::vector<std::string> lines;
        std::istringstream said(error.what());
        for (std::string line; std::getline(said, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    return {};
}

/// The places that the lines name, `file:line` or `file`, each once.
std::vector<std::string> PlacesIn(const std::vector<std::string>& lines) {
    std::vector<std::string> places;
    for (const std::string& line : lines) {
        // Cuts at the first colon that a space follows, so the colon before a line number stays:
        // "Own.glsl:3: error: x" gives "Own.glsl:3". A line without one is taken whole. The places
        // keep the order in which they first appear, and the cases rely on it.
        if (std::string place = line.substr(0, line.find(": "));
            std::ranges::count(places, place) == 0) {
            places.push_back(std::move(place));
        }
    }
    return places;
}

} // namespace

TEST_F(DrawingTest, EachMistakeOfAShaderIsNamedOnceAtTheLineOfTheFileWhereItIsWritten) {
    AddFile("Shared.glsl",
            "// Used by others.\n#include \"Shaders/Pass\"\nfloat Half(float x) {\n"
            "    return x * zork;\n}\n");
    struct Case {
        std::string source;
        std::vector<std::string> keywords;
        float shadows;
        // In the order in which they are reported; empty when the variant must compile.
        std::vector<std::string> places;
    };
    const std::string inKeyword =
        "void main() {\n#ifdef VERTEX\n    gl_Position = vec4(1.0);\n"
        "#elif defined(_BROKEN)\n    florp;\n#endif\n}\n";
    const std::string inShadows =
        "void main() {\n#if defined(VERTEX) && SHADOW_MODE == 2\n"
        "    florp;\n#endif\n}\n";
    const Case cases[] = {
        // Both stages compile the shared file, and the file's own lines come after it.
        {"#pragma tag RenderType Opaque\n/* a note\n   over lines */\n#include \"Shared\"\n"
         "void main() {\n#ifdef VERTEX\n    gl_Position = vec4(florp);\n#endif\n}\n",
         {},
         0,
         {"Shared.glsl:4", "Own.glsl:7"}},
        {"void main() {\n#ifdef VERTEX\n    gl_Position = vec4(zork);\n    float a = 1;\n"
         "    gl_Position.x = florp;\n#endif\n}\n",
         {},
         0,
         {"Own.glsl:3", "Own.glsl:4", "Own.glsl:5"}},
        {inKeyword, {"_BROKEN"}, 0, {"Own.glsl:5"}},
        {inKeyword, {}, 0, {}},
        {inShadows, {}, 2, {"Own.glsl:3"}},
        {inShadows, {}, 1, {}},
        {"void main() {\r\n#ifdef VERTEX\r\n    gl_Position = vec4(1.0) + \\\r\n        "
         "vec4(0.0);\r\n"
         "    florp;\r\n#endif\r\n}\r\n",
         {},
         0,
         {"Own.glsl:5"}},
        {"void main() {\r#ifdef VERTEX\r    gl_Position = vec4(1.0) + \\\r        vec4(0.0);\r"
         "    florp;\r#endif\r}\r",
         {},
         0,
         {"Own.glsl:5"}},
        // The linker names no line, but the name that it quotes is declared at one.
        {"#ifdef VERTEX\nout vec3 shade;\nvoid main() { gl_Position = vec4(1.0); shade = "
         "vec3(1.0); }\n"
         "#else\nin vec4 shade;\nout vec4 pixel;\nvoid main() { pixel = shade; }\n#endif\n",
         {},
         0,
         {"Own.glsl:2"}},
        // A branch that the compiler skips skips the `#line` of what it includes, not its lines.
        {"#ifdef VERTEX\n#include \"Shaders/Pass\"\n#endif\nfloat x = florp;\nvoid main() {}\n",
         {},
         0,
         {"Own.glsl:4"}},
        {"#ifdef _ON\n#include \"Shared\"\n#else\n#error needs _ON\n#endif\nvoid main() {}\n",
         {},
         0,
         {"Own.glsl:4"}},
        {"\xEF\xBB\xBF// Saved with the mark.\nvoid main() {\n#ifdef VERTEX\n    florp;\n#endif\n}",
         {},
         0,
         {"Own.glsl:4"}},
        {"#version 300 es\n#extension GL_OES_standard_derivatives : enable\nvoid main() {\n"
         "#ifdef VERTEX\n    florp;\n#endif\n}\n",
         {},
         0,
         {"Own.glsl:5"}},
        // A file longer than the lines that the others are given.
        {"#include \"Shared\"\n" + std::string(1'000'000, '\n') +
             "float x = florp;\nvoid main() {}\n",
         {},
         0,
         {"Shared.glsl:4", "Own.glsl:1000002"}},
        // A stage that lacks a `main` of its own is named at the file, not at another stage's.
        {"#ifdef VERTEX\nvoid main() { gl_Position = vec4(1.0); }\n#endif\n", {}, 0, {"Own.glsl"}},
        // A line that the engine puts before the file is quoted.
        {"void main() {}\n", {"GL_ES"}, 0, {"Own.glsl"}},
    };
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const std::string path = "Own" + std::to_string(count++);
        AddFile(path + ".glsl", c.source);
        std::vector<std::string> said =
            CompilerSays(*LoadAsset<Shader>(path), c.keywords, c.shadows);
        for (std::string& line : said) {
            // Gives "Own12.glsl:3" the name "Own.glsl:3" that the cases are written with. Lines
            // that name Shared.glsl stay as they are.
            if (line.starts_with(path + ".")) {
                line.replace(0, path.size(), "Own");
            }
        }
        EXPECT_THAT(PlacesIn(said), ElementsAreArray(c.places));
        // The compiler's words follow the place, each line once.
        for (const std::string& line : said) {
            EXPECT_THAT(line, testing::ContainsRegex("^[A-Za-z]+\\.glsl(:[0-9]+)?: .*error"));
            // Both stages may meet the same mistake, so a repeated line would mean that their
            // complaints were joined without dropping doubles.
            EXPECT_EQ(std::ranges::count(said, line), 1) << line;
        }
    }
}

TEST_F(DrawingTest, EachCompilersWayOfWritingAPlaceIsReadBack) {
    AddFile("Own.glsl", "float a;\nfloat b;\nfloat c;\n");
    const std::shared_ptr<Shader> shader = LoadAsset<Shader>("Own");
    struct Case {
        std::string log;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"1:1000003(5): error: `florp' undeclared", {"Own.glsl:3: error: `florp' undeclared"}},
        {"ERROR: 0:1000003: 'florp' : undeclared identifier",
         {"Own.glsl:3: ERROR: 'florp' : undeclared identifier"}},
        {"0(1000003) : error C1008: undefined variable \"florp\"",
         {"Own.glsl:3: error C1008: undefined variable \"florp\""}},
        // Warnings among the errors, several errors on one line, and CRLF line ends.
        {"1(1000002) : warning C7050: \"b\" might be used before being initialized\r\n"
         "1(1000003) : error C0000: syntax error\r\nWARNING: 0:1000001: 'a' : unused\r\n"
         "1:1000003(9): error: one\r\n1:1000003(12): error: two\r\n",
         {"Own.glsl:3: error C0000: syntax error", "Own.glsl:3: error: one",
          "Own.glsl:3: error: two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // New for each case, since PlaceComplaints hands its lines back through it.
        std::vector<std::string> placed;
        backends::PlaceComplaints(*shader, "", c.log, placed);
        EXPECT_THAT(placed, ElementsAreArray(c.said));
    }
}
