#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/name_hash.h"

namespace engine {

/// The states of an Animator and the ways between them; see docs/animation.md.
class StateMachine final : public Asset {
    ENGINE_TYPE(StateMachine, Asset)

public:
    /// One bit for each parameter.
    using Flags = std::uint32_t;

    struct Transition {
        int to = 0;
        /// The parameters that must be set, and those that must not.
        Flags when = 0;
        Flags unless = 0;
        bool waitsForEnd = false;
        float fadeSeconds = 0;
    };

    struct State {
        NameHash name;
        float speed = 1;
        /// The first that applies is taken.
        std::vector<Transition> transitions;
    };

    /// At least one; an animator starts in the first.
    std::span<const State> States() const { return _states; }
    /// One for each state; null where it has none.
    std::span<const std::shared_ptr<AnimationClip>> StateClips() const { return _clips; }
    std::optional<int> FindState(NameHash name) const;

    /// The parameter's bit; 0 when there is none of that name.
    Flags FlagOf(NameHash parameter) const;
    /// The bits of all the parameters that are triggers. The others are booleans.
    Flags Triggers() const { return _triggers; }

private:
    void Load(const AssetFile& file) override;
    Flags AddParameter(const AssetNode& name);
    void ReadState(const std::string& name, const AssetNode& node);
    void ReadTransition(const AssetNode& node);

    std::vector<State> _states;
    std::vector<std::shared_ptr<AnimationClip>> _clips;
    std::vector<NameHash> _parameters;
    Flags _triggers = 0;
};

} // namespace engine
