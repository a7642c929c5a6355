#pragma once

#include <string>

/// The assets/ folder of the source tree.
std::string ShippedAssetFolder();
