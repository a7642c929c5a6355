#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "graphics/cqm.h"

/// Keeps costly parts of a scene switched on only at high engine quality levels. It looks on its
/// first frame and at every change of tier.
class QualityDependent : public engine::Behaviour {
    ENGINE_TYPE(QualityDependent, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<QualityDependent>& type);

    bool IsHighQuality() const;
    void Setup();

private:
    void OnEnabled() override { Listen(); }
    void OnFirstFrame() override { Setup(); }
    void OnDestroyed() override;
    engine::Task<> Listen();

    /// The lowest index of an engine quality level at which the heavy parts run.
    int _minQualityIndex = 2;
    /// May be empty.
    engine::Ref<engine::Behaviour> _heavyScript;
    std::vector<engine::Ref<engine::SceneObject>> _heavyObjects;
    engine::Ref<Pennick::GameGraphics::IQualityManager> _qualityManager;
};
