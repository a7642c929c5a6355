/*
 * Tests the pool, network, offline bonus and settings modules in scenes written as JSON, with
 * recording backends in place of HTTP and the device. A module placed in a scene registers itself,
 * and the tests then reach it through a contract from Modules::All() or through the Pool facade.
 * Time is moved on by hand with RunFor and RunFrames, so checks can sit just before and just after
 * a limit.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "engine/scene/instantiate.h"
#include "framework/container.h"
#include "framework/modules/network_manager.h"
#include "framework/modules/offline_bonus.h"
#include "framework/modules/pool.h"
#include "framework/register_types.h"
#include "support/engine_test.h"
#include "support/recording_backends.h"

namespace Tarnwick::Common::Modules {
namespace {

using engine::Vec3;
using testing::ElementsAre;

// The types are registered in the constructor, before a test body places anything, since the
// scenes below name the modules by their type keys.
class ModuleTest : public EngineTest {
protected:
    ModuleTest() { framework::RegisterTypes(Types()); }
};

using PoolModuleTest = ModuleTest;

// MPool without a "pool" does not register, so the facade has no manager to pass the call to and
// returns null. The errors of the scene itself are taken first, which leaves just the facade's own
// line to match.
TEST_F(PoolModuleTest, TheFacadeFailsUntilAManagerWithAPoolHasRegistered) {
    AddAsset("Coin", "{}");
    Place(R"({"MPool": {}})");
    RunFrames();
    TakeErrors();
    EXPECT_EQ(Pool::Pool::Spawn(engine::LoadAsset<engine::Template>("Coin")), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("[Pool]: Action failed. MPool is not initialized."));
}

TEST_F(PoolModuleTest, AnInstanceIsPlacedAsAskedAndComesBackUnderThePool) {
    AddAsset("Coin", R"({"position": [9, 9, 9]})");
    const auto coin = engine::LoadAsset<engine::Template>("Coin");
    engine::SceneObject& pool =
        Place(R"({"MPool": {"pool": "."}, "ObjectPool": {"poolName": "Coins"}})");
    engine::Transform& purse = Place(R"({"position": [0, 10, 0]})").GetTransform();
    RunFrames();

    // This overload reads the position relative to the parent: (1, 0, 0) under a purse at y = 10
    // comes out at (1, 10, 0) in the world, and the template's own (9, 9, 9) plays no part.
    engine::Transform* instance = Pool::Pool::Spawn(coin, &purse, {1, 0, 0}, {});
    EXPECT_EQ(instance->Parent(), &purse);
    EXPECT_EQ(instance->Position(), Vec3(1, 10, 0));

    Pool::Pool::Despawn(instance->GetSceneObject());
    EXPECT_EQ(instance->Parent(), &pool.GetTransform());
    EXPECT_FALSE(instance->GetSceneObject().IsActiveSelf());

    // With the position before the parent, the same numbers are a world position, although the
    // purse stands at y = 10. Getting the same pointer back shows that the despawned instance is
    // reused.
    EXPECT_EQ(Pool::Pool::Spawn(coin, {1, 0, 0}, {}, &purse), instance);
    EXPECT_EQ(instance->Position(), Vec3(1, 0, 0));
}

TEST_F(PoolModuleTest, AnEffectGoesWithItsLastParticle) {
    const std::string emitter = R"("ParticleEmitter": {"lifetime": [0.5, 0.5]})";
    AddAsset("Sparks", R"({"DespawnAfterPlay": {}, )" + emitter + "}");
    auto& pool =
        *Place(
             R"({"ObjectPool": {"poolName": "EffectsPool", "templates": [{"template": "Sparks", "preload": 1}]}})")
             .GetComponent<engine::ObjectPool>();
    const engine::Ref once = Place(R"({"DestroyAfterPlay": {}, )" + emitter + "}");
    const engine::Ref silent = Place(R"({"DestroyAfterPlay": {}})");
    // Each play is checked at 0.4 and 0.6 seconds of a particle that lives for 0.5. The pooled
    // instance goes through both plays, while `once` ends during the first, so its reference holds
    // at 0.4 seconds and is empty at the next check, 1.0 seconds in.
    for (int play = 0; play < 2; ++play) {
        const engine::SceneObject& pooled = pool.Spawn("Sparks")->GetSceneObject();
        RunFor(0.4f);
        EXPECT_TRUE(pooled.IsActiveSelf());
        EXPECT_EQ(static_cast<bool>(once), play == 0);
        RunFor(0.2f);
        EXPECT_FALSE(pooled.IsActiveSelf());
    }
    EXPECT_TRUE(silent);
}

TEST_F(PoolModuleTest, AnEffectThatThePoolDidNotHandOutIsDestroyedWithItsLastParticle) {
    const std::string sparks = R"({"name": "Sparks", "DespawnAfterPlay": {},
        "ParticleEmitter": {"lifetime": [0.5, 0.5]}})";
    AddAsset("Sparks", sparks);
    // A scene without the pool: the effect says so once, and goes all the same.
    const engine::Ref alone = Place(sparks);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no pool \"EffectsPool\"")));
    RunFor(0.6f);
    EXPECT_FALSE(alone);

    auto& pool =
        *Place(
             R"({"ObjectPool": {"poolName": "EffectsPool", "templates": [{"template": "Sparks"}]}})")
             .GetComponent<engine::ObjectPool>();
    engine::SceneObject& pooled = pool.Spawn("Sparks")->GetSceneObject();
    RunFor(0.1f);
    // Copied from an instance that is out of the pool, it looks the same but was never handed out,
    // so it has to be destroyed like the placed one.
    const engine::Ref copy = engine::Instantiate(pooled);
    const engine::Ref placed = Place(sparks);
    RunFor(0.6f);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(placed);
    EXPECT_FALSE(pooled.IsActiveSelf());
    EXPECT_FALSE(pool.IsOut(pooled));
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

class NetworkModuleTest : public ModuleTest {
protected:
    using Status = Networking::NetworkManager::InternetStatus;

    // _http is built by its member initialiser before this body runs, so the backend provided is
    // the one whose requests the tests answer by hand.
    NetworkModuleTest() { GetRuntime().Provide<engine::HttpBackend>(_http); }

    // The settings follow a comma inside the module's object, so they need at least one field and
    // no comma at their end.
    engine::Component& PlaceModule(const std::string& settings = R"("timeout": 2)") {
        return Place(R"({"NetworkManager": {"endpoint": "first", "chineseEndpoint": "second", )" +
                     settings + "}}")
            .ComponentAt(0);
    }

    static auto Network() { return Modules::All().Resolve<Networking::CNetworkManager>(); }
    static void Check() { Network()->UpdateConnectionStatus.Execute(); }
    static Status Result() { return Network()->InternetStatus.Value(); }

    std::shared_ptr<RecordingHttp> _http = std::make_shared<RecordingHttp>();
};

TEST_F(NetworkModuleTest, AFailedRequestIsRepeatedWithinTheTimeOut) {
    PlaceModule(R"("timeout": 2, "wwwForChinese": true)");
    Check();
    _http->requests.at(0)->Fail();
    RunFrames(3);
    EXPECT_EQ(Result(), Status::None);
    EXPECT_EQ(_http->requests.at(1)->address, "second");
    _http->requests.at(1)->Succeed();
    RunFor(20);
    EXPECT_EQ(Result(), Status::Connected);
    EXPECT_EQ(_http->requests.size(), 2u);
}

TEST_F(NetworkModuleTest, SilenceIsNotReachableAndIsCheckedAgainLater) {
    PlaceModule();
    Check();
    Check();
    EXPECT_TRUE(_http->requests.at(0)->closed);
    RunFor(2.1f);
    EXPECT_EQ(Result(), Status::NotReachable);
    EXPECT_TRUE(_http->requests.at(1)->closed);
    // The time-out falls at about 2 seconds and the repeat about 10 seconds later: at 11.9 seconds
    // there are still two requests, at 12.1 there is a third. The first two come from the two
    // Check calls.
    RunFor(9.8f);
    EXPECT_EQ(_http->requests.size(), 2u);
    RunFor(0.2f);
    _http->requests.at(2)->Succeed();
    RunFrames(2);
    EXPECT_EQ(Result(), Status::Connected);
}

TEST_F(NetworkModuleTest, ASubscriberMayStartTheNextCheck) {
    PlaceModule();
    // The new check starts inside the notification of the old one's failure. The count stays at
    // two for the next 20 seconds, so the repeat that a failure brings about has to give way to
    // this check.
    Network()
        ->InternetStatus.Where([](Status status) { return status == Status::NotReachable; })
        .Subscribe(Check);
    Check();
    RunFor(2.1f);
    _http->requests.at(1)->Succeed();
    RunFor(20);
    EXPECT_EQ(Result(), Status::Connected);
    EXPECT_EQ(_http->requests.size(), 2u);
}

TEST_F(NetworkModuleTest, ItRestsWhileDisabledAndStartsAfresh) {
    engine::Component& module = PlaceModule();
    Check();
    // Three seconds pass the time-out, so a repeat is due when the module is switched off. It must
    // not be sent during the rest: the second request comes from the Check after enabling.
    RunFor(3);
    module.SetEnabled(false);
    EXPECT_FALSE(Network());
    RunFor(20);
    module.SetEnabled(true);
    EXPECT_EQ(Result(), Status::None);
    Check();
    EXPECT_EQ(_http->requests.size(), 2u);
}

TEST_F(NetworkModuleTest, AlwaysConnectedWarnsAndAsksNobody) {
    PlaceModule(R"("stateAlwaysConnected": true)");
    Check();
    EXPECT_EQ(Result(), Status::Connected);
    EXPECT_TRUE(_http->requests.empty());
    EXPECT_THAT(Logged(engine::LogType::Warning),
                ElementsAre("[MNetwork]: Connection state always is CONNECTED!!!"));
}

class OfflineBonusTest : public ModuleTest {
protected:
    static constexpr float Now = 1'000'000;

    OfflineBonusTest() {
        const auto device = std::make_shared<RecordingDevice>();
        // This is 0.4 seconds over Now, and the fraction must not count: a last play at Now - 300
        // lies 300.4 seconds back and still pays nothing.
        device->uptimeMilliseconds = 1'000'000'400;
        GetRuntime().Provide<engine::DeviceBackend>(device);
        AddAsset("Bonus", R"({"type": "OfflineBonusConfig", "maxBonusAmount": 500})");
    }

    engine::SceneObject& PlaceModule() {
        return Place(R"({"OfflineBonusX": {"config": "Bonus"}})");
    }
};

TEST_F(OfflineBonusTest, PaysOnceForTheTimeThatCounts) {
    engine::SceneObject& module = PlaceModule();
    // A subscription left behind by switching off would make each command pay twice after
    // switching on.
    module.SetActive(false);
    module.SetActive(true);
    const auto contract = Modules::All().Resolve<OfflineBonus::COfflineBonusX>();

    struct Case {
        float lastPlayTime, rate;
        bool capped;
        double bonus;
    };
    // Half of 301 seconds is 150.5 and pays 150, while 300 seconds pay nothing. Ten days (864'000)
    // count as three (259'200), and the cap cuts 2000 down to 500. Where nothing is due, the
    // callback still gets a 0.
    for (auto [lastPlayTime, rate, capped, bonus] : {Case{Now - 1000, 2, false, 2000},
                                                     {Now - 1000, 2, true, 500},
                                                     {Now - 1000, -2, false, 0},
                                                     {Now - 300, 1, false, 0},
                                                     {Now - 301, 0.5f, false, 150},
                                                     {Now - 864'000, 1, false, 259'200},
                                                     {Now + 1000, 1, false, 0},
                                                     {0, 1, false, 0}}) {
        SCOPED_TRACE(lastPlayTime);
        // Set in every case, true or false, since the loaded asset would keep the value of the
        // case before.
        engine::LoadAsset<OfflineBonus::OfflineBonusConfig>("Bonus")->limitMaxBonusAmount = capped;
        std::vector<double> paid;
        const auto pay = [&](double amount) { paid.push_back(amount); };
        contract->GenerateBonus.Execute({lastPlayTime, rate, pay});
        contract->GenerateBonusDouble.Execute({lastPlayTime, rate, pay});
        EXPECT_THAT(paid, ElementsAre(bonus, bonus));
    }
}

TEST_F(OfflineBonusTest, OnceAModuleIsGoneTheNextOnePays) {
    for (int module = 0; module < 2; ++module) {
        engine::SceneObject& object = PlaceModule();
        std::vector<float> paid;
        Modules::All().Resolve<OfflineBonus::COfflineBonusX>()->GenerateBonus.Execute(
            {Now - 1000, 1, [&](float amount) { paid.push_back(amount); }});
        EXPECT_THAT(paid, ElementsAre(1000));
        object.Destroy();
        RunFrames();
    }
}

TEST_F(OfflineBonusTest, TheExampleAsksAtFirstAndAfterAPause) {
    Place(R"({"OfflineBonusExample": {}})");
    RunFrames();
    EXPECT_THAT(Logged(engine::LogType::Warning),
                ElementsAre("GenerateBonus controller not initialized."));
    PlaceModule();
    RunFrames();
    GetRuntime().SetPaused(true);
    GetRuntime().SetPaused(false);
    EXPECT_THAT(Logged(engine::LogType::Log), ElementsAre("GENERATED BONUS: 32750"));
}

TEST_F(ModuleTest, TheSettingsShellsCanBeAuthored) {
    EXPECT_NO_THROW(Place(R"({"AdsManager": {"bannerPosition": "TOP"},
        "AttributionManualController": {"logLevel": "Warn", "iosTokenData": {"Info1": 5000000000}},
        "MobileNotification": {"hours": 24}, "UIWindowsCreator": {"NewUI": {"Name": "Shop"}}})"));
}

} // namespace
} // namespace Tarnwick::Common::Modules
