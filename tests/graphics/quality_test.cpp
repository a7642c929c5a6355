/*
 * Checks how a quality tier is chosen and applied, and how cameras that draw into textures behave
 * when the tier, the screen or the scene changes. Each test places a scene described in JSON, then
 * calls its components directly or runs frames. The QualityTest constructor adds the shared table
 * of tiers and starts a run; PlaceManager supplies a main camera and a manager, and tests of the
 * tier then call InitManager to apply it. Results are read where they take effect: the key-value
 * store, the engine's quality level, the target frame rate and the cameras' target textures.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "engine/render/quality_levels.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "engine/scene/instantiate.h"
#include "engine/services/application.h"
#include "engine/services/key_value_store.h"
#include "engine/services/screen.h"
#include "framework/container.h"
#include "graphics/camera_textures.h"
#include "graphics/image_effects.h"
#include "graphics/m_shaders_warm_up_helper.h"
#include "graphics/quality_manager.h"
#include "graphics/register_types.h"
#include "graphics/render_to_texture.h"
#include "support/engine_test.h"
#include "support/recording_backends.h"

using namespace engine;
using namespace Pennick::GameGraphics;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Replaces the taking of a photo with a line of text that names the shot and the objects active at
// that moment, so a test can tell what each shot would have shown.
class PhotoRig : public RenderToTexture {
    ENGINE_TYPE(PhotoRig, RenderToTexture)

public:
    void TakePhoto(const std::string& name) override {
        std::string seen;
        // The walk begins with Items itself and passes over inactive objects: with only child a
        // switched on, the text becomes "/Items/a".
        for (const auto* object :
             GetSceneObject().Find("Items")->SelfAndDescendants(Include::ActiveOnly)) {
            seen += "/" + object->Name();
        }
        photos.push_back(name + " of " + seen);
    }

    std::vector<std::string> photos;
};

class QualityTest : public EngineTest {
protected:
    QualityTest() {
        // These entries explain the numbers expected below. On a screen 1080 wide, Low draws at
        // 1080 / 4 = 270 and Medium at 1080 / 2 = 540. High names no downsampling and keeps 1080,
        // while Ultra turns post-processing off and so has no texture at all. Low and Medium name
        // no frame rate and are expected to run at 30.
        AddAsset("Tiers", R"({"type": "QualityConfig", "qualitySettingsDict": {
            "Low": {"GeneralDownsample": "Downsample4x4"},
            "Medium": {"GeneralDownsample": "Downsample2x2"},
            "High": {"GeneralTargetFps": "Fps60"},
            "Ultra": {"GeneralTargetFps": "Fps60", "PostProcessEnabled": false}}})");
        Begin();
    }

    // Starts afresh in the middle of a test, for those that loop over cases. The types are
    // registered for each run, and the metrics are set again because a case may have changed them;
    // the expected texture sizes are fractions of this 1080 by 2340 screen.
    void Begin() {
        NewRun();
        graphics::RegisterTypes(Types());
        Screen::SetMetrics({.width = 1080, .height = 2340});
    }

    // The score limits are inclusive: 20 is still Low, 20.5 is Medium, 80 is High and 81 is Ultra.
    // The quality camera "." is the one on the manager's own object. The JSON has no ImageEffects,
    // so the one that tests find on "Effects" comes from InitManager.
    QualityManager& PlaceManager() {
        Place(R"({"name": "Main", "Camera": {"main": true}})");
        return *Place(R"({"name": "Effects", "Camera": {}, "QualityManager": {"lowMaxScores": 20,
            "mediumMaxScores": 50, "highMaxScores": 80, "qualityCamera": ".",
            "qualityConfig": "Tiers"}})")
                    .GetComponent<QualityManager>();
    }

    static KeyValueStore& Store() { return KeyValueStore::Current(); }
    Camera& MainCamera() { return *At("Main").GetComponent<Camera>(); }
};

} // namespace

// A stored tier wins over the rating, as in the case of 2 with a rating of 5, which gives High.
// Stored values outside the four tiers, here 7 and -1, are passed over, and the rating of 30 gives
// Medium.
TEST_F(QualityTest, TheTierIsTheStoredOneOrElseFollowsTheRating) {
    struct Case {
        std::optional<int> stored;
        float rating;
        Quality tier;
        int frameRate;
        // Zero stands for a camera without a target texture.
        int pictureWidth;
    };
    for (const auto& [stored, rating, tier, frameRate, pictureWidth] :
         {Case{{}, 0, Quality::Low, 30, 270},
          {{}, 20, Quality::Low, 30, 270},
          {{}, 20.5f, Quality::Medium, 30, 540},
          {{}, 80, Quality::High, 60, 1080},
          {{}, 81, Quality::Ultra, 60, 0},
          {2, 5, Quality::High, 60, 1080},
          {7, 30, Quality::Medium, 30, 540},
          {-1, 30, Quality::Medium, 30, 540}}) {
        SCOPED_TRACE(rating);
        // InitManager stores the tier it settles on. Without a new run, the tier of one case would
        // be found in the store by the next and would hide its rating.
        Begin();
        RecordedDevice().rating = rating;
        if (stored) {
            Store().SetInt("qualitySettings", *stored);
        }
        PlaceManager().InitManager();

        // The fallback of -1 matters, since a missing entry must not pass for Low, which is 0.
        EXPECT_EQ(Store().GetInt("qualitySettings", -1), static_cast<int>(tier));
        EXPECT_EQ(QualityLevels::Current().name, NameOf(tier));
        EXPECT_EQ(Application::TargetFrameRate(), frameRate);
        const auto& picture = MainCamera().targetTexture;
        EXPECT_EQ(picture ? picture->Width() : 0, pictureWidth);
    }
}

// The limit is exclusive: a density of 640 keeps the full 1080, and 641 halves it to 540. The
// stored tier is High, which does no downsampling of its own, so the halving can come only from
// the density.
TEST_F(QualityTest, AVeryDenseAndroidScreenIsDrawnAtHalfResolution) {
    for (const auto& [density, width] : {std::pair{640.0f, 1080}, {641.0f, 540}}) {
        Begin();
        Application::SetHost({.platform = Platform::Android});
        Screen::SetMetrics({.width = 1080, .height = 2340, .density = density});
        Store().SetInt("qualitySettings", 2);
        PlaceManager().InitManager();
        EXPECT_EQ(MainCamera().targetTexture->Width(), width);
    }
}

TEST_F(QualityTest, SwitchingTiersChangesTheEngineLevelButNotYetTheRecord) {
    QualityManager& manager = PlaceManager();
    manager.InitManager();
    // SetQuality stores the tier and gives the texture the new level's sample count at once. The
    // frame rate stays at 30 until InitManager runs again.
    manager.SetQuality(Quality::High);
    EXPECT_EQ(Store().GetInt("qualitySettings"), 2);
    EXPECT_EQ(MainCamera().targetTexture->Settings().samples, QualityLevels::All()[2].antiAliasing);
    EXPECT_EQ(Application::TargetFrameRate(), 30);

    manager.InitManager();
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    // A second InitManager has to reuse the effects it finds, or each start would stack another
    // ImageEffects on the object.
    EXPECT_EQ(At("Effects").GetComponents<ImageEffects>().size(), 1u);
}

TEST_F(QualityTest, ALaterStartSwitchesEffectsThatATierTurnedOffBackOn) {
    Store().SetInt("qualitySettings", 3);
    QualityManager& manager = PlaceManager();
    manager.InitManager();
    // The reference is kept across the second InitManager, so the later checks prove that the same
    // component is switched back on, not replaced.
    const ImageEffects& effects = *At("Effects").GetComponent<ImageEffects>();
    // Negating the "or" demands that both are off; the "and" further down demands that both are
    // on.
    EXPECT_FALSE(effects.IsEnabled() || At("Effects").GetComponent<Camera>()->IsEnabled());
    EXPECT_EQ(MainCamera().targetTexture, nullptr);

    manager.SetQuality(Quality::Medium);
    manager.InitManager();
    EXPECT_TRUE(effects.IsEnabled() && At("Effects").GetComponent<Camera>()->IsEnabled());
    ASSERT_NE(MainCamera().targetTexture, nullptr);
    EXPECT_EQ(MainCamera().targetTexture->Width(), 540);
    EXPECT_EQ(At("Effects").GetComponents<ImageEffects>().size(), 1u);
}

// Placing either component alone already throws, and the message has to name the missing Camera.
// Neither JSON has one, although the second refers to it with ".".
TEST_F(QualityTest, EffectsNeedACameraOnTheirObject) {
    for (const char* json :
         {R"({"ImageEffects": {}})",
          R"({"QualityManager": {"qualityCamera": ".", "qualityConfig": "Tiers"}})"}) {
        EXPECT_THAT([&] { Place(json); }, testing::ThrowsMessage<AssetError>(HasSubstr("Camera")))
            << json;
    }
}

TEST_F(QualityTest, TheTextureFollowsTheSizeOfTheScreen) {
    Store().SetInt("qualitySettings", 1);
    PlaceManager().InitManager();
    Screen::SetMetrics({.width = 800, .height = 600});
    RunFrames();
    // A copy of the shared pointer, not a reference to the camera's field. It keeps the texture
    // alive, so the comparison after the next frames shows that an unchanged screen size causes no
    // new texture.
    const auto picture = MainCamera().targetTexture;
    EXPECT_EQ(Vec2(picture->Width(), picture->Height()), Vec2(400, 300));
    RunFrames();
    EXPECT_EQ(MainCamera().targetTexture, picture);
}

TEST_F(QualityTest, TheTextureMovesToANewMainCamera) {
    PlaceManager().InitManager();
    ImageEffects& effects = *At("Effects").GetComponent<ImageEffects>();
    effects.RefreshCamera();
    const auto picture = MainCamera().targetTexture;
    // Assigning the camera is not enough for this test's checks: RefreshCamera follows, after
    // which the old camera has lost the texture and the new one holds that same texture.
    effects.MainCamera = Make<Camera>();
    effects.RefreshCamera();
    EXPECT_EQ(MainCamera().targetTexture, nullptr);
    EXPECT_EQ(effects.MainCamera->targetTexture, picture);

    effects.SetInputSampler(picture, 2);
    EXPECT_EQ(Rendering::GlobalTexture("_InputSampler2"), picture);
    // The vector carries width, height and their reciprocals. The tier here is Low, so the size is
    // 1080 / 4 = 270 by 2340 / 4 = 585.
    EXPECT_EQ(Rendering::GlobalVector("_InputSampler2Size"),
              Vec4(270, 585, 1.0f / 270, 1.0f / 585));
}

// The scenery is placed before there is a manager to listen to, then switched off and on once the
// manager exists. However often it is enabled, one handler may be registered.
TEST_F(QualityTest, HeavyPartsFollowTheLevelAndListenOnlyOnceAndOnlyWhileTheyExist) {
    SceneObject& scenery = Place(R"({"name": "Scenery", "children": [{"id": "trees"}],
                                     "QualityDependent": {"heavyObjects": ["trees"]}})");
    QualityManager& manager = PlaceManager();
    scenery.SetActive(false);
    scenery.SetActive(true);
    RunFrames();
    EXPECT_EQ(manager.OnQualityChanged().Handlers().size(), 1u);

    // The parts are off for Low and Medium and on for High and Ultra. The tiers run upwards, so
    // the change from off to on is seen within the loop.
    for (const Quality tier : EnumValues<Quality>()) {
        manager.SetQuality(tier);
        EXPECT_EQ(At("Scenery/trees").IsActiveSelf(), tier >= Quality::High);
    }
    // The handler must go with its object, or the next change of quality would call into a
    // destroyed component.
    scenery.DestroyNow();
    EXPECT_TRUE(manager.OnQualityChanged().IsEmpty());
}

// The flag is read before and after the command is executed: neither placing the helper nor
// running WarmUp may report the shaders as warm here.
TEST_F(QualityTest, ShadersAreNotWarmWhereNothingCompilesThem) {
    AddAsset("Shaders", R"({"type": "ShaderVariantCollection", "materials": ["Materials/Sweet"]})");
    const auto& helper = *Place(R"({"MShadersWarmUpHelper": {"Shaders": "Shaders"}})")
                              .GetComponent<MShadersWarmUpHelper>();
    EXPECT_FALSE(helper.Shaders->IsWarmedUp());
    Tarnwick::Common::Modules::All().Resolve<CShadersWarmUpHelper>()->WarmUp.Execute();
    EXPECT_FALSE(helper.Shaders->IsWarmedUp());
}

TEST_F(QualityTest, TheNormalsCameraDrawsJustBeforeItsSource) {
    Place(R"({"name": "Main", "Camera": {"depth": 3, "fieldOfView": 40},
              "CameraDepthTextureMode": {"depthTextureMode": "Depth"},
              "NormalsReplacementShader": {"normalsShader": "Shaders/Normals"}})");
    // The normals camera is not in the JSON; it appears as a child of the source once frames run.
    // Its depth is 3 - 1 = 2, it takes over the field of view, and its texture is published under
    // a global name for shaders.
    RunFrames();
    const Camera& normals = *At("Main/Normals camera").GetComponent<Camera>();
    EXPECT_EQ(MainCamera().depthTextureMode, DepthTextureMode::Depth);
    EXPECT_EQ(normals.depth, 2);
    EXPECT_EQ(normals.fieldOfView, 40);
    EXPECT_EQ(Rendering::GlobalTexture("_CameraNormalsTexture"), normals.targetTexture);
    EXPECT_EQ(normals.PixelHeight(), 2340);
}

TEST_F(QualityTest, ACopyOfEffectsAndTheirMainCameraLeavesTheOriginalsTextureAlone) {
    PlaceManager().InitManager();
    Place(R"({"name": "Post", "Camera": {}, "ImageEffects": {"MainCamera": "Eye"},
              "children": [{"id": "Eye", "Camera": {}}]})");
    const auto texture = At("Post/Eye").GetComponent<Camera>()->targetTexture;
    ASSERT_TRUE(texture);
    // An inactive parent keeps the copy asleep, which separates two moments: straight after
    // copying, the camera must hold no texture, and only on activation does it get one of its own.
    SceneObject& shelf = Place(R"({"name": "Shelf", "active": false})");

    const SceneObject& copy = Instantiate(At("Post"), &shelf.GetTransform());
    const Camera& eye = *copy.Find("Eye")->GetComponent<Camera>();
    EXPECT_EQ(eye.targetTexture, nullptr);
    shelf.SetActive(true);
    ASSERT_TRUE(eye.targetTexture);
    EXPECT_NE(eye.targetTexture, texture);
    EXPECT_EQ(At("Post/Eye").GetComponent<Camera>()->targetTexture, texture);
}

TEST_F(QualityTest, ACopiedMainCameraDrawsIntoNoneOfTheOriginalsWhereverItLies) {
    PlaceManager().InitManager();
    // The main camera above the effects, and before them beside them: it gets its state after them.
    const std::vector<std::string> rigs = {
        R"({"id": "Eye", "name": "Post", "Camera": {},
            "children": [{"name": "Fx", "Camera": {}, "ImageEffects": {"MainCamera": "Eye"}}]})",
        R"({"name": "Post", "children": [{"id": "Eye", "name": "Eye", "Camera": {}},
            {"name": "Fx", "Camera": {}, "ImageEffects": {"MainCamera": "Eye"}}]})",
    };
    SceneObject& shelf = Place(R"({"name": "Shelf", "active": false})");
    for (const std::string& rig : rigs) {
        SceneObject& original = Place(rig);
        // The first camera found is Eye in both rigs: in one it sits on the root, in the other it
        // is the earlier sibling. The copy is searched with Include::Inactive because it lies
        // under the inactive shelf.
        const Camera& eye = *original.GetComponentsInChildren<Camera>()[0];
        ASSERT_TRUE(eye.targetTexture) << rig;

        const SceneObject& copy = Instantiate(original, &shelf.GetTransform());
        EXPECT_EQ(copy.GetComponentsInChildren<Camera>(Include::Inactive)[0]->targetTexture,
                  nullptr)
            << rig;
        // The next rig uses the same id and names, so this one is removed first.
        original.DestroyNow();
    }
}

TEST_F(QualityTest, ACopyOfACameraWithNormalsHasOneNormalsCameraOfItsOwn) {
    Place(R"({"name": "Main", "Camera": {},
              "NormalsReplacementShader": {"normalsShader": "Shaders/Normals"}})");
    RunFrames();
    const Camera& normals = *At("Main/Normals camera").GetComponent<Camera>();
    const auto texture = normals.targetTexture;

    const SceneObject& copy = Instantiate(At("Main"));
    RunFrames();
    const auto cameras = copy.GetComponentsInChildren<Camera>(Include::Inactive);
    // Two means the copied camera and one normals camera. If the copied normals camera stayed
    // beside a newly made one, there would be three. The check must stop the test, since the next
    // line reads index 1.
    ASSERT_EQ(cameras.size(), 2u);
    const Camera& copied = *cameras[1];
    ASSERT_TRUE(copied.targetTexture);
    EXPECT_NE(copied.targetTexture, texture);
    EXPECT_EQ(copied.targetTexture->Settings(), texture->Settings());
    EXPECT_EQ(normals.targetTexture, texture);
}

TEST_F(QualityTest, ACopyOfThePhotoRigPhotographsThroughACameraOfItsOwn) {
    Place(R"({"name": "Set", "children": [
        {"id": "Eye", "Camera": {},
         "NormalsReplacementShader": {"normalsShader": "Shaders/Normals"}},
        {"id": "Rig", "RenderToTexture": {"targetCamera": "Eye", "textureSize": [100, 50]}}]})");
    // These frames give Eye its normals camera before the rig copies it, which is the situation
    // under test.
    RunFrames();
    At("Set/Rig").GetComponent<RenderToTexture>()->CreatePhotoCam();
    RunFrames();
    // The rig's copy of a camera that already draws normals has one normals camera, its own.
    const Camera& photo = *At("Set/Rig/Eye(Clone)").GetComponent<Camera>();
    const auto eyeNormals = At("Set/Eye/Normals camera").GetComponent<Camera>()->targetTexture;
    ASSERT_EQ(photo.GetTransform().ChildCount(), 1);
    EXPECT_NE(At("Set/Rig/Eye(Clone)/Normals camera").GetComponent<Camera>()->targetTexture,
              eyeNormals);

    SceneObject& copy = Instantiate(At("Set/Rig"), &At("Set").GetTransform());
    RunFrames();
    const Camera& copiedPhoto = *copy.Find("Eye(Clone)")->GetComponent<Camera>();
    ASSERT_TRUE(copiedPhoto.targetTexture);
    EXPECT_NE(copiedPhoto.targetTexture, photo.targetTexture);
    EXPECT_EQ(copiedPhoto.targetTexture->Settings(), photo.targetTexture->Settings());
    // It took the copied camera over: a new one replaces it.
    const std::weak_ptr<RenderTexture> copiedTexture = copiedPhoto.targetTexture;
    // The weak pointer does not keep the texture alive, so its expiry proves that the replaced
    // camera let go of it. copiedPhoto belongs to that replaced camera and is not read after this
    // call.
    copy.GetComponent<RenderToTexture>()->CreatePhotoCam();
    EXPECT_EQ(copy.GetTransform().ChildCount(), 1);
    EXPECT_TRUE(copiedTexture.expired());
    EXPECT_TRUE(photo.targetTexture);
}

TEST_F(QualityTest, ThePhotoRigShowsOneItemAtATime) {
    // Begin registers only the graphics types, so the test's own type has to be added before the
    // JSON names it.
    Types().Add<PhotoRig>();
    auto& rig = *Place(R"({"name": "Rig", "PhotoRig": {"targetCamera": "Eye", "collection": "Items",
        "nameFilesAccordingToObjectsNames": false, "customCollectionShotNameWithIterator": "skin"},
        "children": [{"id": "Eye", "Camera": {}},
                     {"id": "Items", "children": [{"name": "a"}, {"name": "b"}]}]})")
                     .GetComponent<PhotoRig>();
    rig.CreatePhotoCam();
    // The second call replaces the first copy: two cameras remain, Eye and a single clone. With no
    // textureSize given, the clone is 256 wide.
    rig.CreatePhotoCam();
    EXPECT_EQ(At("Rig").GetComponentsInChildren<Camera>().size(), 2u);
    EXPECT_EQ(At("Rig/Eye(Clone)").GetComponent<Camera>()->PixelWidth(), 256);

    // The shots are spread over frames, so the test runs some before it looks. Numbering starts at
    // 1, each shot sees one child of Items, and the last child is switched off again at the end.
    rig.TakeCollectionShots();
    RunFrames(4);
    EXPECT_THAT(rig.photos, ElementsAre("skin(1) of /Items/a", "skin(2) of /Items/b"));
    EXPECT_FALSE(At("Rig/Items/b").IsActiveSelf());
}

TEST_F(QualityTest, ThePhotoRigPhotographsThroughOneWholeCopyOfItsCamera) {
    Place(R"({"name": "Set", "children": [
        {"id": "Eye", "position": [0, 5, -3], "Camera": {"fieldOfView": 30},
         "CameraDepthTextureMode": {"depthTextureMode": "Normals"},
         "children": [{"name": "Lens"}, {"name": "Cap", "active": false},
                      {"name": "Panel", "position": [0, 0, 1.37], "rect": {"size": [2.5, 1]},
                       "Canvas": {"space": "World"}}]},
        {"id": "Rig", "RenderToTexture": {"targetCamera": "Eye", "textureSize": [128.9, 64.5]}}]})");
    auto& rig = *At("Set/Rig").GetComponent<RenderToTexture>();
    rig.CreatePhotoCam();
    RunFrames();
    // A weak pointer, so that the test itself does not hold the first texture and hide a leak.
    const std::weak_ptr<RenderTexture> first =
        At("Set/Rig/Eye(Clone)").GetComponent<Camera>()->targetTexture;
    rig.CreatePhotoCam();
    EXPECT_TRUE(first.expired());
    ASSERT_EQ(At("Set/Rig").GetTransform().ChildCount(), 1);

    const SceneObject& copy = At("Set/Rig/Eye(Clone)");
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Vec3(0, 5, -3));
    const auto* mode = copy.GetComponent<CameraDepthTextureMode>();
    ASSERT_TRUE(mode && copy.Find("Lens") && copy.Find("Cap"));
    EXPECT_EQ(mode->depthTextureMode, DepthTextureMode::Normals);
    EXPECT_TRUE(copy.Find("Lens")->IsActiveSelf());
    EXPECT_FALSE(copy.Find("Cap")->IsActiveSelf());
    // The panel in front of the camera stays in front of it.
    ASSERT_TRUE(copy.Find("Panel"));
    EXPECT_EQ(copy.Find("Panel")->GetTransform().LocalPosition(), Vec3(0, 0, 1.37f));
    const Camera& camera = *copy.GetComponent<Camera>();
    EXPECT_EQ(camera.fieldOfView, 30);
    EXPECT_EQ(camera.depthTextureMode, DepthTextureMode::Normals);
    EXPECT_EQ(camera.backgroundColor, Color::Clear());
    ASSERT_TRUE(camera.targetTexture);
    // Fractions of the requested size are cut off, not rounded: 128.9 by 64.5 becomes 128 by 64.
    // The comparison covers the remaining settings too.
    EXPECT_EQ(camera.targetTexture->Settings(),
              (RenderTextureSettings{.width = 128, .height = 64, .depthBits = 16}));
    EXPECT_FALSE(At("Set/Eye").GetComponent<Camera>()->targetTexture);
}

// A missing target camera is reported in the log and does not throw; the child count shows that no
// half-made camera is left behind.
TEST_F(QualityTest, ThePhotoRigWithoutACameraSaysSoAndMakesNone) {
    auto& rig = *Place(R"({"name": "Rig", "RenderToTexture": {}})").GetComponent<RenderToTexture>();
    rig.CreatePhotoCam();
    EXPECT_THAT(TakeErrors(), ElementsAre("[RenderToTexture]: Target camera not set."));
    EXPECT_EQ(At("Rig").GetTransform().ChildCount(), 0);
}

TEST_F(QualityTest, SpacePausesAndAScreenshotThatCannotBeWrittenIsAnError) {
    Place(R"({"Screenshot": {}})");
    // The first press stops time and the second lets it run again.
    for (const float scale : {0.0f, 1.0f}) {
        PressKey(Key::Space);
        EXPECT_EQ(Time::Scale(), scale);
    }
    PressKey(Key::Return);
    // The reported name contains the screen size set by Begin. The ordinary log must stay empty,
    // so a failed write is not announced as a success as well.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Screenshot Screen2_1080x2340_")));
    EXPECT_THAT(Logged(LogType::Log), testing::IsEmpty());
}
