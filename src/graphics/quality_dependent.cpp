/*
 * Switches one script and a list of objects on or off together, by comparing the engine's current
 * quality index with a minimum. Setup does the switching, and Listen subscribes it to the quality
 * manager's event once that manager is available.
 */
#include "graphics/quality_dependent.h"

#include "engine/assets/fields.h"
#include "engine/render/quality_levels.h"

void QualityDependent::Describe(engine::TypeBuilder<QualityDependent>& type) {
    // The index of a quality level, counted from 0.
    type.Field("minQualityIndex", &QualityDependent::_minQualityIndex, engine::AtLeast(0))
        .Field("heavyScript", &QualityDependent::_heavyScript)
        .Field("heavyObjects", &QualityDependent::_heavyObjects);
}

bool QualityDependent::IsHighQuality() const {
    // With the default minimum of 2, index 1 gives false and index 2 gives true.
    return engine::QualityLevels::CurrentIndex() >= _minQualityIndex;
}

void QualityDependent::Setup() {
    const bool on = IsHighQuality();
    if (_heavyScript) {
        _heavyScript->SetEnabled(on);
    }
    for (const auto& object : _heavyObjects) {
        if (object) {
            object->SetActive(on);
        }
    }
}

engine::Task<> QualityDependent::Listen() {
    const auto manager = co_await Pennick::GameGraphics::ResolveQualityManager();
    // Listen starts at each enabling. Testing after the wait lets only the first call to resume
    // subscribe, even when several were pending.
    if (!_qualityManager) {
        _qualityManager = manager;
        manager->OnQualityChanged().Add(this, &QualityDependent::Setup);
    }
}

void QualityDependent::OnDestroyed() {
    // Still empty if the object goes before the manager was resolved; then there is no
    // subscription to undo.
    if (_qualityManager) {
        _qualityManager->OnQualityChanged().Remove(this, &QualityDependent::Setup);
    }
}
