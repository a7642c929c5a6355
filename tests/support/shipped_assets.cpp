/*
 * Gives tests the real assets or a recursive copy; copying throws when a file is already there.
 */
#include "support/shipped_assets.h"

#include <filesystem>

std::string ShippedAssetFolder() {
    return GLIMTRAIL_ASSET_FOLDER;
}

std::string CopyShippedAssets(const std::string& folder) {
    const std::string assets = folder + "/assets";
    std::filesystem::copy(ShippedAssetFolder(), assets, std::filesystem::copy_options::recursive);
    return assets;
}
