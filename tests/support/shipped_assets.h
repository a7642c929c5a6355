#pragma once

#include <string>

/// The assets/ folder of the source tree.
std::string ShippedAssetFolder();

/// Copies the assets/ folder of the source tree into `folder`, under the same name, for a test to
/// change; returns the copy's path.
std::string CopyShippedAssets(const std::string& folder);
