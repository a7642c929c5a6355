/*
 * Tests the components that decorate a scene: a colour gradient on an image, a forced mesh rebuild
 * and a bobbing motion. Objects are placed from JSON, frames are run where time matters, and the
 * resulting mesh or position is compared.
 */
#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "support/engine_test.h"
#include "utilities/set_dirty.h"
#include "utilities/ui_gradient.h"
#include "utilities/water_bob.h"

namespace {

class DecorationTest : public EngineTest {
protected:
    // The types must be registered before a test places JSON that names them.
    DecorationTest() { Types().Add<UIGradient, SetDirty, WaterBob>(); }

    // `components` is pasted in as the last members of the object, so it must be non-empty and
    // have no comma at its end.
    engine::Graphic& PlaceImage(const std::string& components) {
        return *Place(R"({"rect": {"size": [200, 100], "pivot": [0, 1]},
                          "Image": {"color": [0.5, 1, 1]}, )" +
                      components + "}")
                    .GetComponent<engine::Graphic>();
    }
};

TEST_F(DecorationTest, AGradientTintsAlongItsAngle) {
    struct Case {
        std::string settings;
        float bottomLeft, topLeft, bottomRight;
    };
    // Expected green values. The image's own green is 1, so they show the gradient unscaled. At 45
    // degrees both corners sit at 0.5; with ignoreRatio off the 200 by 100 shape moves them to
    // 0.2764 and 0.7236, still adding up to 1.
    for (const auto& [settings, bottomLeft, topLeft, bottomRight] :
         {Case{R"("angle": 0)", 0, 1, 0},
          {R"("angle": 90)", 0, 0, 1},
          {R"("angle": 45)", 0, 0.5f, 0.5f},
          {R"("angle": 45, "ignoreRatio": false)", 0, 0.2764f, 0.7236f},
          {R"("enabled": false)", 1, 1, 1}}) {
        SCOPED_TRACE(settings);
        const engine::GraphicMesh& mesh =
            PlaceImage(R"("UIGradient": {"color1": "#000000", )" + settings + "}").Mesh();
        ASSERT_EQ(mesh.size(), 6u);
        EXPECT_NEAR(mesh[0].color.g, bottomLeft, 1e-3f);
        EXPECT_NEAR(mesh[1].color.g, topLeft, 1e-3f);
        EXPECT_NEAR(mesh[4].color.g, bottomRight, 1e-3f);
        // The image's red is 0.5, so half the green value proves that the gradient multiplies the
        // image's colour and does not replace it.
        EXPECT_NEAR(mesh[1].color.r, topLeft / 2, 1e-3f);
    }
}

TEST_F(DecorationTest, SetDirtyRebuildsTheMeshEveryFrame) {
    for (const bool enabled : {true, false}) {
        engine::Graphic& image = PlaceImage(R"("SetDirty": {})");
        image.GetComponent<SetDirty>()->SetEnabled(enabled);
        // Builds the mesh before the version is noted, so a later change can only come from the
        // frames run.
        image.Mesh();
        const auto version = image.Version();
        RunFrames();
        image.Mesh();
        EXPECT_EQ(image.Version() != version, enabled);
    }
}

TEST_F(DecorationTest, ABobSwingsAroundItsPlaceInGameTime) {
    const engine::Transform& buoy =
        Place(R"({"position": [1, 5, 2], "WaterBob": {"height": 0.5, "period": 6.3}})")
            .GetTransform();
    std::vector<float> heights;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        heights.push_back(buoy.Position().y);
    }
    // The height is added to and taken from the placed y of 5, and sixty frames are enough to meet
    // both ends.
    EXPECT_NEAR(std::ranges::min(heights), 4.5f, 0.01f);
    EXPECT_NEAR(std::ranges::max(heights), 5.5f, 0.01f);

    // With game time stopped the buoy must stay at its last height.
    engine::Time::SetScale(0);
    RunFor(0.3f);
    EXPECT_EQ(buoy.Position(), engine::Vec3(1, heights.back(), 2));
}

} // namespace
