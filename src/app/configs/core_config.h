#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {
class Material;
class Template;
} // namespace engine

namespace Pennick::Brindle::Configs {

/// The tuning of the game flow and of the gameplay. Times are seconds, lengths world units.
class CoreConfig : public engine::Asset {
    ENGINE_TYPE(CoreConfig, engine::Asset)

public:
    static void Describe(engine::TypeBuilder<CoreConfig>& type);
    void Validate() override;

    /// From the end of the gameplay to its result screen.
    float WinScreenDelay() const { return _winScreenDelay; }
    float LooseScreenDelay() const { return _looseScreenDelay; }
    bool ShowRestartOnGameScreen() const { return _showRestartOnGameScreen; }

    /// The money for winning each level; the last entry serves all later ones. Never empty.
    std::vector<int> levelRewards;
    /// The player is asked for a rating every so many levels; 0 never asks.
    int rateUsFrequency = 5;
    int NotificationsPermissionLevel = 1;

    /// The effect of each bite of the jaw.
    std::shared_ptr<engine::Template> anotherFX;
    /// The runner's, forward and sideways.
    float speed = 0;
    float jumpHeight = 1;
    /// Of the teeth's flight into the jaw.
    float flyTime = 1;
    /// What a broken tooth is drawn with.
    std::shared_ptr<engine::Material> alphaMat;
    /// Between two bites.
    float attackInterval = 1;
    float explosionRadius = 5;
    float explosionPower = 100;
    /// How far the jaw keeps from the piece that it bites.
    float eatOffset = 2;
    /// The limits of the camera's sideways follow.
    float leftBorder = -2;
    float rightBorder = 2;
    /// How fast, and by how many degrees, the crowd leans into a turn.
    float rotateSpeed = 15;
    float rotateAngle = 25;
    /// How fast the camera follows sideways.
    float camSpeed = 1;

private:
    float _winScreenDelay = 0.75f;
    float _looseScreenDelay = 0.25f;
    bool _showRestartOnGameScreen = false;
};

} // namespace Pennick::Brindle::Configs
