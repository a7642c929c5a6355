#pragma once

#include "engine/scene/behaviour.h"

/// Floats its object up and down around the place in the world where it was created.
class WaterBob : public engine::Behaviour {
    ENGINE_TYPE(WaterBob, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<WaterBob>& type);

private:
    void OnCreated() override;
    void OnFrame() override;

    /// The amplitude, in world units.
    float _height = 0.1f;
    /// Radians per second of game time.
    float _period = 1;
    engine::Vec3 _initialPosition;
    /// Seconds, drawn at random so that neighbours do not move in step.
    float _offset = 0;
};
