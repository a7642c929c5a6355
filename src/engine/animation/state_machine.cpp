/*
 * Reads a state machine from a JSON asset into tables of parameters, states and clips, and looks
 * them up by name hash. Loading keeps one order: triggers and booleans get their bits first, then
 * the states are added, and the transitions come last because they name both. A state shares its
 * index with its clip, and a transition is stored with each state that it leaves.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "engine/assets/fields.h"

namespace engine {
namespace {

constexpr float DefaultFadeSeconds = 0.1f;

/// Visits the member's items, or the member itself when it is not a list.
template <class Visit>
void ForEachItem(const AssetNode& node, std::string_view key, const Visit& visit) {
    if (!node.Has(key)) {
        return;
    }
    const AssetNode items = node.Member(key);
    for (std::size_t i = 0; i < (items.IsArray() ? items.Size() : 1); ++i) {
        visit(items.IsArray() ? items[i] : items);
    }
}

float ReadAmount(const AssetNode& node, std::string_view key, float fallback) {
    const float amount = node.Has(key) ? Read<float>(node.Member(key)) : fallback;
    // Both fallbacks in use are positive, so a negative amount came from the file and Member finds
    // the key to blame.
    if (amount < 0) {
        node.Member(key).Fail("cannot be negative");
    }
    return amount;
}

} // namespace

std::optional<int> StateMachine::FindState(NameHash name) const {
    const auto found = std::ranges::find(_states, name, &State::name);
    return found != _states.end() ? std::optional<int>(found - _states.begin()) : std::nullopt;
}

// The bit follows the order of declaration: the third parameter gives 1 << 2, which is 4.
StateMachine::Flags StateMachine::FlagOf(NameHash parameter) const {
    const auto found = std::ranges::find(_parameters, parameter);
    return found != _parameters.end() ? Flags{1} << (found - _parameters.begin()) : 0;
}

void StateMachine::Load(const AssetFile& file) {
    const JsonDocument document(file.name, file.bytes);
    const AssetNode root = document.Root();
    root.ExpectType(GetType());
    root.AllowOnly({"type", "triggers", "booleans", "states", "transitions"});
    ForEachItem(root, "triggers",
                [this](const AssetNode& name) { _triggers |= AddParameter(name); });
    ForEachItem(root, "booleans", [this](const AssetNode& name) { AddParameter(name); });
    root.Member("states").ForEachMember(
        [this](const std::string& name, const AssetNode& state) { ReadState(name, state); });
    if (_states.empty()) {
        root.Member("states").Fail("expected at least one state");
    }
    ForEachItem(root, "transitions", [this](const AssetNode& node) { ReadTransition(node); });
}

StateMachine::Flags StateMachine::AddParameter(const AssetNode& name) {
    if (FlagOf(name.Text()) != 0) {
        name.Fail("the name is taken");
    }
    // Flags has 32 digits, so a 33rd name is refused; its shift by 32 would be undefined.
    if (_parameters.size() == std::numeric_limits<Flags>::digits) {
        name.Fail("too many parameters");
    }
    return FlagOf(_parameters.emplace_back(name.Text()));
}

void StateMachine::ReadState(const std::string& name, const AssetNode& node) {
    State& state = _states.emplace_back(State{name});
    // An object without "clip" is taken as the clip itself, as is anything that is not an object.
    const bool hasSettings = node.IsObject() && node.Has("clip");
    if (hasSettings) {
        node.AllowOnly({"clip", "speed"});
        state.speed = ReadAmount(node, "speed", state.speed);
    }
    const auto& clip =
        _clips.emplace_back(AnimationClip::ReadOrLoad(hasSettings ? node.Member("clip") : node));
    // Only a nameless clip takes the state's name; one that has a name keeps it.
    if (clip && clip->Name().empty()) {
        clip->SetName(name);
    }
}

void StateMachine::ReadTransition(const AssetNode& node) {
    const auto readState = [this](const AssetNode& name) {
        const std::optional<int> index = FindState(name.Text());
        if (!index) {
            name.Fail("no state \"" + name.Text() + "\"");
        }
        return *index;
    };
    const auto readFlags = [&](std::string_view key) {
        Flags flags = 0;
        ForEachItem(node, key, [&](const AssetNode& name) {
            if (FlagOf(name.Text()) == 0) {
                name.Fail("no parameter \"" + name.Text() + "\"");
            }
            flags |= FlagOf(name.Text());
        });
        return flags;
    };

    node.AllowOnly({"from", "to", "when", "unless", "atEnd", "fade"});
    Transition transition{readState(node.Member("to")), readFlags("when"), readFlags("unless")};
    // With neither "when" nor "unless" no parameter would hold the transition back, so it waits
    // for the end unless "atEnd" says otherwise.
    transition.waitsForEnd = node.Has("atEnd") ? node.Member("atEnd").Bool()
                                               : (transition.when | transition.unless) == 0;
    transition.fadeSeconds = ReadAmount(node, "fade", DefaultFadeSeconds);

    if (node.Has("from")) {
        ForEachItem(node, "from", [&](const AssetNode& name) {
            _states[readState(name)].transitions.push_back(transition);
        });
        return;
    }
    // A boolean stays set, and would restart its own state in every frame.
    const bool canRestart = (transition.when & _triggers) != 0;
    // Without "from" the transition leaves every state but its target: of three states, target 1
    // with only a boolean in "when" is reached from 0 and 2, and a trigger adds 1 itself.
    // Appending keeps the file's order, which decides between transitions that apply together.
    for (int i = 0; i < std::ssize(_states); ++i) {
        if (i != transition.to || canRestart) {
            _states[i].transitions.push_back(transition);
        }
    }
}

} // namespace engine
