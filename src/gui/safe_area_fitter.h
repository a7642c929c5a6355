#pragma once

#include "engine/scene/behaviour.h"

/// Keeps the anchors of a panel, whose parent fills the screen, on the screen's safe area.
class SafeAreaFitter : public engine::Behaviour {
    ENGINE_TYPE(SafeAreaFitter, engine::Behaviour)

public:
    /// Where the fitting runs, besides in an editor.
    enum class TargetPlatforms { All = 0, Android = 1, IOS = 2 };

    static void Describe(engine::TypeBuilder<SafeAreaFitter>& type);
    void Validate() override;

private:
    void OnFrame() override;

    TargetPlatforms _platforms = TargetPlatforms::All;
    bool _fitHorizontaly = true;
    bool _fitVerticaly = true;
};
ENGINE_ENUM(SafeAreaFitter::TargetPlatforms, All, Android, IOS)
