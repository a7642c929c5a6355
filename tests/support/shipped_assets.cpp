#include "support/shipped_assets.h"

std::string ShippedAssetFolder() {
    return GLIMTRAIL_ASSET_FOLDER;
}
