/*
 * Loads the shipped asset files through the engine's own loader, with the game's types registered
 * first so that each kind is known. One test goes through every listed file; the other rewrites
 * numbers in a few files and looks at the values that come out.
 */
#include "app/configs/levels_config.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/template.h"
#include "game/register_types.h"
#include "gameplay/components/c_boss.h"
#include "support/engine_test.h"

using ShippedAssetsTest = EngineTest;

TEST_F(ShippedAssetsTest, EveryFileIsOfAKnownKindAndLoads) {
    game::RegisterTypes(Types());
    const std::vector<std::string> files = GetRuntime().Settings().assets->List();
    // With an empty list the loop would pass without having loaded anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // Caught for each file, so that one broken asset does not hide the others.
        try {
            EXPECT_NE(engine::AssetLibrary::Current().LoadFile(file), nullptr) << file;
        } catch (const engine::AssetError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST_F(ShippedAssetsTest, TheGameReadsAWholeNumberHoweverItIsWritten) {
    game::RegisterTypes(Types());
    const auto rewritten = [this](const std::string& path, std::string_view from,
                                  std::string_view to) {
        std::string text = GetRuntime().Settings().assets->Read(path + ".json").value();
        text.replace(text.find(from), from.size(), to);
        AddAsset(path, text);
    };
    // 2e1 is 20 and 1.9E+1 is 19, so the values below must equal the shipped ones although they
    // are written as decimals.
    rewritten("Configs/LevelsConfig", R"("levels": 20,)", R"("levels": 2e1,)");
    rewritten("Configs/LevelsConfig", "[7, 19]", "[7.0, 1.9E+1]");
    rewritten("Levels/1", R"("Health": 100,)", R"("Health": 100.0,)");

    const auto config =
        engine::LoadAsset<Pennick::Brindle::Configs::LevelsConfig>("Configs/LevelsConfig");
    EXPECT_EQ(config->levels, 20);
    EXPECT_EQ(config->interval, (Tarnwick::Common::Int2{7, 19}));
    const auto level = engine::LoadAsset<engine::Template>("Levels/1");
    const auto* boss =
        level->Prototype().GetComponentInChildren<Pennick::Glimtrail::Components::CBoss>(
            engine::Include::Inactive);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Health.Value(), 100);
}
