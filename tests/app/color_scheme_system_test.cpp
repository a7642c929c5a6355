/*
 * Checks that choosing a colour scheme changes the scene's light, environment and fog, and colours
 * the objects that name one of its entries. The fixture adds two schemes before it boots the game:
 * one that overrides each group of settings, and one that leaves them at their defaults. The tests
 * switch between the two and read the live objects right after, without running a frame.
 */
#include "app/managers/m_color_schemes.h"
#include "engine/assets/asset_library.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/game/game_test.h"

using namespace engine;
using Pennick::Brindle::AppManagers::MColorSchemes;

namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};

class ColorSchemeSystemTest : public GameTest {
protected:
    ColorSchemeSystemTest() {
        // The id "a" stands twice among the image colours, red before blue, so that a test can
        // tell which of the two is taken.
        AddAsset("Loud", R"({"type": "ColorSchemeConfig",
            "useDefaultLight": false,
            "lightSettings": {"LightColor": "#ff0000", "LightAngle": [10, 20, 0], "LightIntensity": 3},
            "useDefaultEnvironmentLight": false, "environmentLightSettings": {"AmbientIntensity": 4},
            "useDefaultShadows": false, "shadowsSettings": {"ShadowsType": "None"},
            "useDefaultFog": false, "fogSettings": {"Fog": true, "FogColor": "#0000ff"},
            "imageColorSchemes": [{"id": "a", "color": "#ff0000"}, {"id": "a", "color": "#0000ff"},
                                  {"id": "", "color": "#ff0000"}],
            "textColorSchemes": [{"id": "a", "color": "#0000ff"}],
            "rendererColorSchemes": [{"id": "a", "materials": ["Materials/Kerb", "Materials/Road"]}]})");
        AddAsset("Plain", R"({"type": "ColorSchemeConfig"})");
        Boot();
    }

    // Assigning the manager's current scheme is all that a test does; whatever depends on it has
    // to have followed by the time this returns.
    void Choose(std::string_view scheme) {
        Get<MColorSchemes>().CurrentScheme =
            LoadAsset<Pennick::Brindle::Configs::ColorSchemeConfig>(scheme);
    }

    const Image& PlaceImage(const std::string& id) {
        return *Place(
                    R"({"rect": {}, "Image": {}, "CImageColorScheme": {"targetImage": ".", "id": ")" +
                    id + "\"}}")
                    .GetComponent<Image>();
    }
};

} // namespace

TEST_F(ColorSchemeSystemTest, ASchemeSetsTheLightingAndItsDefaultsBringTheScenesOwnBack) {
    const MColorSchemes& manager = Get<MColorSchemes>();
    // Both are references to the live objects, so the expectations after the second choice see its
    // effect without fetching them again.
    const Light& sun = manager.DirectionalLight();
    const Environment& environment = Environment::Current();
    Choose("Loud");
    EXPECT_EQ(sun.color, Red);
    EXPECT_EQ(sun.intensity, 3);
    // The angle has been through the transform's rotation and back, so it is compared with a
    // tolerance.
    EXPECT_NEAR(sun.GetTransform().EulerAngles().y, 20, 0.01f);
    EXPECT_EQ(sun.shadowMode, ShadowMode::None);
    EXPECT_EQ(environment.ambientIntensity, 4);
    EXPECT_EQ(environment.fogColor, Blue);

    // This scheme states no settings of its own, so what the manager holds as its defaults has to
    // replace what the first one set.
    Choose("Plain");
    EXPECT_EQ(sun.color, manager.DefaultLightSettings().LightColor);
    EXPECT_EQ(sun.shadowMode, manager.DefaultShadowsSettings().ShadowsType);
    EXPECT_EQ(environment.skybox, manager.DefaultEnvironmentLightSettings().SkyBoxMaterial);
    EXPECT_EQ(environment.fogColor, manager.DefaultFogSettings().FogColor);
}

TEST_F(ColorSchemeSystemTest, InfosTakeTheFirstEntryWithTheirIdAndOtherwiseStayAsTheyAre) {
    // Placed before a scheme is chosen, so it has to be coloured by the change; the images placed
    // further down have to pick up a scheme that is already current.
    const Image& early = PlaceImage("a");
    // The image entry here names no target, and the text and the renderer beside it still have to
    // take theirs.
    const SceneObject& others =
        Place(R"({"rect": {}, "Text": {}, "MeshRenderer": {"model": "Models/Chip"},
        "CTextColorScheme": {"id": "a", "targetText": "."},
        "CRendererColorScheme": {"id": "a", "targetRenderer": "."},
        "CImageColorScheme": {"id": "a"}})");
    Choose("Loud");
    EXPECT_EQ(early.GetColor(), Red);
    EXPECT_EQ(others.GetComponent<Text>()->GetColor(), Blue);
    // The entry's list replaces the materials in order, so index 1 holds the second one.
    EXPECT_EQ(others.GetComponent<Renderer>()->SharedMaterials().at(1)->Name(), "Road");

    EXPECT_EQ(PlaceImage("a").GetColor(), Red);
    // Ids are compared with their case, so "A" does not find "a".
    EXPECT_EQ(PlaceImage("A").GetColor(), Color::White());
    EXPECT_EQ(PlaceImage("").GetColor(), Color::White());
    // The new scheme has no entry "a", and the image keeps the red of the last one.
    Choose("Plain");
    EXPECT_EQ(early.GetColor(), Red);
}
