#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/configs/core_config.h"
#include "app/managers/m_camera.h"
#include "app/managers/m_data.h"
#include "app/managers/m_game.h"
#include "gameplay/components/c_boss.h"
#include "gameplay/components/c_crowd.h"
#include "gameplay/components/c_jaw.h"
#include "gameplay/components/c_recruit.h"
#include "gameplay/components/c_runner.h"
#include "support/engine_test.h"
#include "support/recording_backends.h"

namespace Pennick::Glimtrail {

using namespace Components;
using engine::Vec3;

/// A small level on a road from x = -4 to 4. Teeth are balls 0.5 across, the finish is 2 deep,
/// and the boss's pieces stand one unit apart from 20 beyond the finish.
struct TestLevel {
    /// Where the first crowd stands.
    std::vector<Vec3> teeth = {{0, 0, 0}};
    /// JSON objects, such as GameplayTest::Obstacle gives.
    std::vector<std::string> road;
    float finishZ = 100;
    int slots = 10;
    int bossHealth = 100;
    int bossDamage = 1;
    bool hasOwnCamera = false;

    std::string ToJson() const;
};

/// The real managers and systems without the screens. The runner goes 5 units a second.
class GameplayTest : public EngineTest {
protected:
    static constexpr Vec3 CameraStart{0, 8, -10};

    GameplayTest();

    /// Replaces the level, and lets it register.
    void Load(const TestLevel& level);
    /// Loads the level, starts a round and puts a finger down.
    void Play(const TestLevel& level);
    /// Holds the stick that far to the right, from -1 to 1, from the next frame on.
    void Steer(float x);
    void Lift();
    void Abandon() { Game().OnRoundAbandoned.Execute(); }
    /// Runs until the gameplay is decided; whether it is won.
    bool RunToEnd(float frameSeconds = FrameSeconds);

    /// `count` places in rows of five.
    static std::vector<Vec3> Block(int count);
    /// With a box of `size` standing on the road. `fields` are those of the CObstacle.
    static std::string Obstacle(const Vec3& position, const std::string& fields = {},
                                const Vec3& size = {0.5f, 1, 0.5f});
    static std::string RecruitPoint(const Vec3& position, const std::vector<Vec3>& teeth);

    /// The first `T` of the scene.
    template <class T>
    T& The() {
        return *engine::Ref(GetScene().FindComponent<T>(engine::Include::Inactive));
    }

    Brindle::AppManagers::MGame& Game() { return The<Brindle::AppManagers::MGame>(); }
    engine::Property<int>& SavedDamage() { return The<Brindle::AppManagers::MData>().BossDamage; }
    engine::Transform& Camera() { return The<Brindle::AppManagers::MCamera>().CamT(); }
    Brindle::Configs::CoreConfig& Core();
    Vec3 RunnerPosition() { return The<CRunner>().GetTransform().Position(); }
    CRecruit& Member(int index) { return *The<CCrowd>().Recruits[index]; }
    int MemberCount() { return The<CCrowd>().Recruits.Count(); }

    /// Since the level was loaded.
    std::vector<bool> results;
    int finishCount = 0;
    std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>();

    /// The lengths, in milliseconds, that tell the vibrations of a join and of a death apart.
    static constexpr int JoinPulse = 11;
    static constexpr int DeathPulse = 44;
    int PulseCount(int milliseconds) const;
};

} // namespace Pennick::Glimtrail
