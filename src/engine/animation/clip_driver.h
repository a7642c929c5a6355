#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/animation/rig.h"
#include "engine/core/roster.h"
#include "engine/scene/component.h"

namespace engine {

/// What the ClipPlayer and the Animator share: clips that are tied to the object's descendants
/// when first played, and a turn in each frame's animation stage while enabled. A copy of the
/// object ties them to its own descendants.
class ClipDriver : public Component {
    ENGINE_TYPE(ClipDriver, Component)

public:
    static void Describe(TypeBuilder<ClipDriver>& type);

    /// In the order of the states; null for a state without one.
    virtual std::span<const std::shared_ptr<AnimationClip>> StateClips() const = 0;

    /// Refuses clips that do not fit the object.
    void Validate() override;

protected:
    /// Before a state's start, so that an event at 0 is still to come.
    static constexpr double NoEventsYet = -1;

    ClipDriver() = default;

    void OnEnabled() override;
    void OnDisabled() override;
    virtual void Advance(float seconds) = 0;

    /// Throws std::invalid_argument when the clips do not fit the object.
    Rig& GetRig() { return _rig ? *_rig : _rig.emplace(GetSceneObject(), StateClips()); }
    /// For when the clips have changed.
    void DropRig() { _rig.reset(); }

private:
    class Service;

    bool _realTime = false;
    std::optional<Rig> _rig;
    Seat _seat;
};

} // namespace engine
