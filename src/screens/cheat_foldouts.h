#pragma once

#include <string>
#include <vector>

#include "utilities/asset_singleton.h"

/// Which entries of the cheat menu's tree are unfolded.
class CheatFoldouts : public AssetSingleton<CheatFoldouts> {
    ENGINE_TYPE(CheatFoldouts, AssetSingleton<CheatFoldouts>)

public:
    static void Describe(engine::TypeBuilder<CheatFoldouts>& type);

    std::vector<std::string> unfolded;

private:
    void OnCreate() override { unfolded = {"root"}; }
};
