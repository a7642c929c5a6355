/*
 * Draws a floor that is half red through the quality manager and checks at which resolution the
 * main camera's picture reaches the screen, then checks when shader collections are warmed up. The
 * fixture registers the game's types and places two cameras: the main one, Eye, and one that
 * carries the QualityManager. A test picks a tier through the manager, draws a frame, and measures
 * the width of Eye's target texture and how far the edge between the halves is smeared.
 */
#include <gmock/gmock.h>

#include "backends/sdl/offscreen.h"
#include "engine/assets/asset_library.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "framework/container.h"
#include "graphics/m_shaders_warm_up_helper.h"
#include "graphics/quality_manager.h"
#include "graphics/register_types.h"
#include "support/engine_test.h"

using namespace engine;
using namespace Pennick::GameGraphics;

namespace {

constexpr int Side = 128;

/// Looks straight down on a floor whose left half is red, through the quality manager's tiers.
class ImageEffectsDrawingTest : public EngineTest {
protected:
    // The types must be registered before Place, whose JSON names QualityManager, and the assets
    // before the scene that uses them. The red slab reaches from x = -20 to 0, so its edge runs
    // down the middle of the screen. It casts no shadow, because a dark strip beside that edge
    // would be counted as blurred pixels.
    ImageEffectsDrawingTest() {
        _screen.PlugInto(GetRuntime());
        graphics::RegisterTypes(Types());
        AddAsset("Tiers", R"({"type": "QualityConfig", "qualitySettingsDict": {
            "Low": {"GeneralDownsample": "Downsample4x4"}, "Medium": {}, "High": {},
            "Ultra": {"PostProcessEnabled": false}}})");
        AddAsset("Cube", R"({"type": "Model", "shapes": [{"shape": "Box", "size": [1, 1, 1]}]})");
        AddAsset("Red", R"({"type": "Material", "shader": "Shaders/Lit",
                            "colors": {"_Color": "#ff0000"}})");
        Place(R"({"name": "Stage", "children": [
            {"position": [0, -0.5, 0], "scale": [40, 1, 40],
             "MeshRenderer": {"model": "Cube", "materials": ["Materials/Sweet"]}},
            {"position": [-10, 0, 0], "scale": [20, 1, 40],
             "MeshRenderer": {"model": "Cube", "materials": ["Red"], "castShadows": false}},
            {"rotation": [45, 90, 0], "Light": {}},
            {"name": "Eye", "position": [0, 10, 0], "rotation": [90, 0, 0],
             "Camera": {"main": true}},
            {"name": "Effects", "Camera": {}, "QualityManager": {"qualityCamera": ".",
             "qualityConfig": "Tiers"}}]})");
    }

    // Runs before the members are destroyed, so the run ends while _screen is still there.
    ~ImageEffectsDrawingTest() override { EndRun(); }

    Camera& Eye() { return *At("Stage/Eye").GetComponent<Camera>(); }
    QualityManager& Manager() { return *At("Stage/Effects").GetComponent<QualityManager>(); }

    Picture Draw() {
        Picture picture;
        // The callback fills the local picture during RunFrames, so the request has to come before
        // it.
        Rendering::CaptureScreen([&](const Picture& taken) { picture = taken; });
        RunFrames();
        return picture;
    }

    /// The pixels across the middle row that are neither the red's nor the floor's colour: one
    /// at most for an edge drawn at the screen's resolution, more where a coarser picture is
    /// stretched over it.
    static int BlurredPixels(const Picture& picture) {
        // The two plain colours are taken from the picture itself, 4 pixels in from either side,
        // so the lighting may change without new limits. Green is compared since it is low in the
        // red and high in the floor.
        const float red = picture.At(4, Side / 2).g;
        const float floor = picture.At(Side - 5, Side / 2).g;
        int blurred = 0;
        for (int x = 0; x < Side; ++x) {
            const float green = picture.At(x, Side / 2).g;
            // The margin of 0.1 on both sides keeps small differences within either half from
            // counting.
            blurred += green > red + 0.1f && green < floor - 0.1f ? 1 : 0;
        }
        return blurred;
    }

private:
    backends::Offscreen _screen{{Side, Side}};
};

} // namespace

TEST_F(ImageEffectsDrawingTest, TheMainCameraReachesTheScreenAtTheTiersResolution) {
    struct Case {
        Quality tier;
        int pictureWidth;
        bool blurred;
    };
    // Ultra has no post-processing, so the main camera draws straight to the screen; the
    // effects that it turned off come back with the next tier.
    for (const auto [tier, pictureWidth, blurred] : {Case{Quality::Ultra, 0, false},
                                                     {Quality::Low, Side / 4, true},
                                                     {Quality::Medium, Side, false}}) {
        SCOPED_TRACE(NameOf(tier));
        // SetQuality chooses the tier and InitManager follows it before the frame is drawn; both
        // are repeated for each tier on the same manager.
        Manager().SetQuality(tier);
        Manager().InitManager();
        const Picture picture = Draw();
        const auto& texture = Eye().targetTexture;
        // No target texture counts as width 0. Low is set to Downsample4x4, so its picture is 128
        // / 4 = 32 wide.
        EXPECT_EQ(texture ? texture->Width() : 0, pictureWidth);
        const Color left = picture.At(Side / 4, Side / 2);
        const Color right = picture.At(Side * 3 / 4, Side / 2);
        EXPECT_TRUE(left.r > 0.7f && left.g < 0.2f) << "the red half";
        EXPECT_GT(right.g, 0.5f) << "the floor";
        // One mixed pixel is allowed, as the edge itself may fall within a pixel.
        EXPECT_EQ(BlurredPixels(picture) > 1, blurred) << BlurredPixels(picture);
    }
}

TEST_F(ImageEffectsDrawingTest, ShadersAreWarmedOnEnablingAndOnRequest) {
    for (const char* path : {"First", "Second"}) {
        AddAsset(path, R"({"type": "ShaderVariantCollection", "materials": ["Red"]})");
    }
    // Placing the object enables the helper, which must already have warmed the collection by the
    // next line.
    auto& helper = *Place(R"({"MShadersWarmUpHelper": {"Shaders": "First"}})")
                        .GetComponent<MShadersWarmUpHelper>();
    EXPECT_TRUE(helper.Shaders->IsWarmedUp());

    helper.Shaders = LoadAsset<ShaderVariantCollection>("Second");
    // Giving the helper another collection is not enough to warm it; the command below has to do
    // that.
    EXPECT_FALSE(helper.Shaders->IsWarmedUp());
    // The command is reached through the container and not through the helper, and must still act
    // on the collection that the helper holds now.
    Tarnwick::Common::Modules::All().Resolve<CShadersWarmUpHelper>()->WarmUp.Execute();
    EXPECT_TRUE(helper.Shaders->IsWarmedUp());
}
