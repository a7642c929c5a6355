#pragma once

#include <map>
#include <string>

#include "engine/assets/asset.h"

namespace Pennick::GameGraphics {

/// The graphics tiers. Their names are also those of the engine's quality levels.
enum class Quality { Low = 0, Medium = 1, High = 2, Ultra = 3 };
ENGINE_ENUM(Quality, Low, Medium, High, Ultra)

/// Whether the main camera draws at full, half or quarter width and height.
enum class GeneralDownsample { Native = 0, Downsample2x2 = 1, Downsample4x4 = 2 };
ENGINE_ENUM(GeneralDownsample, Native, Downsample2x2, Downsample4x4)

/// The value is the number of samples.
enum class AntiAliasing { None = 1, Multisampling2x = 2, Multisampling4x = 4, Multisampling8x = 8 };
ENGINE_ENUM(AntiAliasing, None, Multisampling2x, Multisampling4x, Multisampling8x)

/// The value is the frame rate.
enum class TargetFps { Fps30 = 30, Fps60 = 60 };
ENGINE_ENUM(TargetFps, Fps30, Fps60)

/// What a tier sets beyond its engine quality level.
struct QualityData {
    static void Describe(engine::TypeBuilder<QualityData>& type);

    GameGraphics::GeneralDownsample GeneralDownsample = GameGraphics::GeneralDownsample::Native;
    /// What the tier would like; the engine's quality level decides.
    AntiAliasing GeneralAntiAliasing = AntiAliasing::None;
    TargetFps GeneralTargetFps = TargetFps::Fps30;
    bool PostProcessEnabled = true;
};

using QualitySettingsDict = std::map<std::string, QualityData>;

/// The tier table.
class QualityConfig : public engine::Asset {
    ENGINE_TYPE(QualityConfig, engine::Asset)

public:
    static void Describe(engine::TypeBuilder<QualityConfig>& type);
    void Validate() override;

    /// By the tier's name, with an entry for every tier.
    QualitySettingsDict qualitySettingsDict;
};

} // namespace Pennick::GameGraphics
