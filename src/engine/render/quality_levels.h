#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/light.h"

namespace engine {

/// What the picture may cost.
struct QualityLevel {
    static void Describe(TypeBuilder<QualityLevel>& type);

    std::string name;
    /// The best that a light may have.
    ShadowMode shadows = ShadowMode::Soft;
    /// Of the shadow map, in texels each way.
    int shadowResolution = 1024;
    /// How far from the camera shadows reach.
    float shadowDistance = 40;
    /// Samples to a pixel; 1 for no multisampling.
    int antiAliasing = 1;
};

/// The asset "Configs/QualityLevels": the levels from the cheapest up, and the one to start with.
class QualityLevelTable final : public Asset {
    ENGINE_TYPE(QualityLevelTable, Asset)

public:
    static void Describe(TypeBuilder<QualityLevelTable>& type);

    std::vector<QualityLevel> levels;
    int startIndex = 0;

private:
    void Validate() override;
};

namespace QualityLevels {

std::span<const QualityLevel> All();
/// 0 is the lowest.
int CurrentIndex();
const QualityLevel& Current();
/// Takes effect with the next picture. Throws std::out_of_range for an index without a level.
void Select(int index);

} // namespace QualityLevels
} // namespace engine
