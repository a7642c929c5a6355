/*
 * Turns the written keys of a clip into evenly spaced samples and finds the place of a time among
 * them. ReadFrom gathers each track's keys, settles loop and length, checks the events and then
 * samples every track at the same points. The written keys are dropped afterwards. Because the
 * tracks share one spacing, the index and fraction from CursorAt fit them all.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/math/curve.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

constexpr float SamplesPerSecond = 120;
/// Keeps a slip of the pen from filling the memory with samples.
constexpr float LongestClipSeconds = 60;
constexpr int NumberCount = Vec4::length();

float ReadSeconds(const AssetNode& node) {
    const float seconds = Read<float>(node);
    if (seconds < 0 || seconds > LongestClipSeconds) {
        node.Fail("a time in a clip lies between 0 and 60 seconds");
    }
    return seconds;
}

// A single number fills all four places, a text is read as a colour, and true or false becomes 1
// or 0 throughout.
Vec4 ReadNumbers(const AssetNode& node) {
    if (node.IsNumber()) {
        return Vec4(Read<float>(node));
    }
    if (node.IsText()) {
        const auto color = Read<Color>(node);
        return {color.r, color.g, color.b, color.a};
    }
    if (!node.IsArray()) {
        return Vec4(node.Bool() ? 1.0f : 0.0f);
    }
    std::array<float, NumberCount> numbers{0, 0, 0, 1};
    // The clamp keeps the span within the four numbers. Places that are not written keep their
    // defaults, so [5, 6] becomes (5, 6, 0, 1).
    node.Numbers(std::span(numbers).first(std::clamp<std::size_t>(node.Size(), 2, NumberCount)));
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

/// A track as it is written: a list of [time, value] or [time, value, ease].
class Keyframes {
public:
    Keyframes(const AssetNode& node, bool loops) {
        for (std::size_t i = 0; i < node.Size(); ++i) {
            const AssetNode key = node[i];
            if (key.Size() != 2 && key.Size() != 3) {
                key.Fail("expected [time, value] or [time, value, ease]");
            }
            // The same test by which ReadNumbers falls through to true or false.
            const bool isSwitch = !key[1].IsNumber() && !key[1].IsText() && !key[1].IsArray();
            _keys.push_back({ReadSeconds(key[0]), ReadNumbers(key[1]), isSwitch,
                             key.Size() == 3 ? std::optional(Read<Ease>(key[2])) : std::nullopt});
        }
        // Has to come before the curves are built, and EndTime relies on it too.
        if (_keys.empty()) {
            node.Fail("a track needs a key");
        }
        node.Blaming([&] {
            for (int number = 0; number < NumberCount; ++number) {
                _curves[number] = CurveOf(number, loops);
            }
        });
    }

    float EndTime() const { return _keys.back().time; }

    Vec4 Evaluate(float time) const {
        // Finds the first key strictly later than the time, which needs keys in order of time.
        // With keys at 0, 1 and 2, time 1 finds the key at 2, so a key's own value holds from
        // exactly its time.
        const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
        if (next != _keys.begin() && next != _keys.end()) {
            const Key& last = next[-1];
            // The later key decides how its segment runs; a switch holds the previous value until
            // its own time comes.
            if (next->isSwitch) {
                return last.value;
            }
            if (next->ease) {
                // Never divides by zero, as last.time <= time < next->time. Between keys at 0 and
                // 2, time 0.5 gives 0.25.
                const float fraction = (time - last.time) / (next->time - last.time);
                return glm::mix(last.value, next->value, Eased(*next->ease, fraction));
            }
        }
        // Reached for keys without an ease, and for times before the first key or from the last
        // one on.
        return {_curves[0].Evaluate(time), _curves[1].Evaluate(time), _curves[2].Evaluate(time),
                _curves[3].Evaluate(time)};
    }

private:
    struct Key {
        float time;
        Vec4 value;
        bool isSwitch;
        std::optional<Ease> ease;
    };

    Curve CurveOf(int number, bool loops) const {
        std::vector<Curve::Key> keys;
        for (const Key& key : _keys) {
            keys.push_back({key.time, key.value[number]});
        }
        // A cycle is as smooth at its seam as anywhere else.
        if (loops && keys.size() > 2 && keys.front().value == keys.back().value) {
            const Curve::Key& before = keys[keys.size() - 2];
            const Curve::Key& after = keys[1];
            const float seam = keys.front().value;
            // With both neighbours on the same side of the seam value, the seam is a peak or a dip
            // and gets slope 0. For keys (0, 0), (1, 1), (3, -1), (4, 0) the curve passes through:
            // the span is 1 + 1, and the slope is (1 + 1) / 2 = 1.
            const bool turnsBack = (seam - before.value) * (after.value - seam) <= 0;
            const float span = (keys.back().time - before.time) + (after.time - keys.front().time);
            keys.front().slope = keys.back().slope =
                turnsBack ? 0 : (after.value - before.value) / span;
        }
        return Curve(std::move(keys));
    }

    std::vector<Key> _keys;
    std::array<Curve, NumberCount> _curves;
};

/// Quaternions of angles that change smoothly never flip their sign, so neighbours can be mixed.
Vec4 QuaternionOf(const Vec4& degrees) {
    const Quat rotation = FromEuler(degrees);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// `target` is "field" or "Component.field".
AnimationClip::Track NameTrack(const std::string& path, const std::string& target) {
    const std::size_t dot = target.rfind('.');
    // Without a dot, npos + 1 wraps round to 0, and the field is the whole target. Otherwise the
    // last dot divides, so "A.b.c" gives component "A.b" and field "c".
    return {path, dot == std::string::npos ? "" : target.substr(0, dot), target.substr(dot + 1)};
}

/// Holds the values of a track to the range of the component's field, as an asset is held.
void CheckValues(const AnimationClip::Track& track, const AssetNode& keys) {
    const TypeInfo* component =
        track.component.empty() ? nullptr : Runtime::Current().Types().Find(track.component);
    const FieldInfo* field = component != nullptr ? component->FindField(track.field) : nullptr;
    // An unknown component or field, or one without a range, is let through unchecked.
    if (field == nullptr || !field->range) {
        return;
    }
    for (std::size_t i = 0; i < keys.Size(); ++i) {
        // Runs before Keyframes has checked the shape of the keys, so a short key is skipped here
        // and reported there.
        if (keys[i].Size() >= 2) {
            keys[i][1].CheckRange(*field->range);
        }
    }
}

} // namespace

void AnimationClip::Cue::Describe(TypeBuilder<Cue>& type) {
    type.RequiredField("time", &Cue::time).RequiredField("method", &Cue::method);
}

std::shared_ptr<AnimationClip> AnimationClip::ReadOrLoad(const AssetNode& node) {
    // An object is a clip written in place; anything else is read as a reference to one.
    if (!node.IsObject()) {
        return Read<std::shared_ptr<AnimationClip>>(node);
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->ReadFrom(node);
    return clip;
}

void AnimationClip::Load(const AssetFile& file) {
    const JsonDocument document(file.name, file.bytes);
    const AssetNode root = document.Root();
    root.ExpectType(GetType());
    ReadFrom(root);
}

// Appends to _tracks and only ever raises _length while reading them, so it expects a clip that
// has not been filled yet.
void AnimationClip::ReadFrom(const AssetNode& node) {
    // Read ahead of the other members, since the curves of the tracks depend on it wherever it is
    // written.
    _loop = node.Has("loop") && node.Member("loop").Bool();
    std::vector<Keyframes> written;
    node.ForEachMember([&](const std::string& key, const AssetNode& value) {
        if (key == "name") {
            SetName(value.Text());
        } else if (key == "events") {
            ReadValue(value, _events);
        } else if (key == "tracks") {
            value.ForEachMember([&](const std::string& path, const AssetNode& fields) {
                fields.ForEachMember([&](const std::string& target, const AssetNode& keys) {
                    _tracks.push_back(NameTrack(path, target));
                    CheckValues(_tracks.back(), keys);
                    // Each track gets its Keyframes in the same step, which keeps both lists
                    // parallel for the sampling below.
                    _length = std::max(_length, written.emplace_back(keys, _loop).EndTime());
                });
            });
        } else if (key != "type" && key != "loop" && key != "length") {
            node.Fail("no field \"" + key + "\"");
        }
    });
    // A written length replaces the latest key time, so it can cut a track short or extend it.
    if (node.Has("length")) {
        _length = ReadSeconds(node.Member("length"));
    }
    _loop = _loop && _length > 0;

    if (!std::ranges::is_sorted(_events, {}, &Cue::time)) {
        node.Member("events").Fail("events are listed in the order of their times");
    }
    // Looking at the two ends is enough only because the order has been checked above.
    if (!_events.empty() && (_events.front().time < 0 || _events.back().time > _length)) {
        node.Member("events").Fail("an event lies outside the clip");
    }

    // A length of 1.5 seconds gives 180 steps and 181 samples. Even a clip of length 0 gets one
    // step, so every index from CursorAt has a sample after it.
    _steps = std::max(1, static_cast<int>(std::round(_length * SamplesPerSecond)));
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        Track& track = _tracks[i];
        track.samples.reserve(_steps + 1);
        for (int step = 0; step <= _steps; ++step) {
            // Computed from the step number and in double, so errors do not add up and the last
            // sample falls exactly on _length.
            const Vec4 value =
                written[i].Evaluate(static_cast<float>(double{_length} * step / _steps));
            // Converted after the angles are interpolated: a track from 0 to 360 degrees makes its
            // full turn, where mixing only the two end quaternions would stand still.
            track.samples.push_back(track.IsRotation() ? QuaternionOf(value) : value);
        }
    }
}

AnimationClip::Cursor AnimationClip::CursorAt(double seconds) const {
    // A clip without length is at its end at any time.
    double laps = _length > 0 ? seconds / _length : 1;
    // Also catches a time that is not a number.
    if (!(laps > 0)) {
        return {};
    }
    if (laps > 1) {
        constexpr double MostLaps = 1e15;
        // A looping clip keeps the fraction: 5 seconds in a clip of 2 are 2.5 laps, hence 0.5. The
        // limit keeps huge or infinite values out of the integer cast, which could not hold them.
        // Exactly 1 lap does not get here and stays at the end.
        laps = _loop && laps < MostLaps
                   ? laps - static_cast<double>(static_cast<std::int64_t>(laps))
                   : 1;
    }
    const float place = static_cast<float>(laps * _steps);
    // The end becomes the last step with fraction 1, not an index past it: of 240 steps, lap 1
    // gives index 239 and fraction 1, lap 0.5 gives index 120 and fraction 0.
    const int index = std::min(static_cast<int>(place), _steps - 1);
    return {index, place - static_cast<float>(index)};
}

} // namespace engine
