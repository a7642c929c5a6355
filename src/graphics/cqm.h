#pragma once

#include "engine/async/task.h"
#include "engine/reactive/event.h"
#include "engine/reactive/property.h"
#include "framework/contract.h"
#include "graphics/quality.h"

namespace Pennick::GameGraphics {

class IQualityManager {
public:
    virtual ~IQualityManager() = default;

    virtual Quality GetQuality() const = 0;
    /// The record that the last InitManager applied; null before that.
    virtual const QualityData* CurrentQualityData() const = 0;
    /// Takes the stored tier, or rates the device, and applies all of it.
    virtual void InitManager() = 0;
    /// Stores the tier and selects its engine level. Its record waits for the next InitManager.
    virtual void SetQuality(Quality quality) = 0;
    virtual engine::Event<>& OnQualityChanged() = 0;
};

/// How the rest of the application finds the quality manager.
class CQM : public Tarnwick::Common::Contract<CQM> {
    ENGINE_TYPE(CQM, Contract)

public:
    /// Set before the contract is registered.
    engine::Property<engine::Ref<IQualityManager>> QualityManager;
};

/// Waits, without a time limit, until the contract is registered.
engine::Task<engine::Ref<IQualityManager>> ResolveQualityManager();

} // namespace Pennick::GameGraphics
