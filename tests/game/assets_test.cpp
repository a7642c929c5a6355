#include "engine/assets/asset_library.h"
#include "game/register_types.h"
#include "support/engine_test.h"

using ShippedAssetsTest = EngineTest;

TEST_F(ShippedAssetsTest, EveryFileIsOfAKnownKindAndLoads) {
    game::RegisterTypes(Types());
    const std::vector<std::string> files = GetRuntime().Settings().assets->List();
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        try {
            EXPECT_NE(engine::AssetLibrary::Current().LoadFile(file), nullptr) << file;
        } catch (const engine::AssetError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}
