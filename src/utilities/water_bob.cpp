/*
 * Sets the position afresh each frame from the one stored at creation, so the wave never adds up
 * to a drift.
 */
#include "utilities/water_bob.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/math/random.h"

void WaterBob::Describe(engine::TypeBuilder<WaterBob>& type) {
    type.Field("height", &WaterBob::_height).Field("period", &WaterBob::_period);
}

void WaterBob::OnCreated() {
    _initialPosition = GetTransform().Position();
    // A draw of 0 gives 1 and a draw of 1 gives -1.
    _offset = 1 - 2 * engine::Random().Value();
}

void WaterBob::OnFrame() {
    const auto wave = static_cast<float>(std::sin((engine::Time::Now() + _offset) * _period));
    GetTransform().SetPosition(_initialPosition - engine::WorldUp * (wave * _height));
}
