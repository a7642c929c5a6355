/*
 * Ties clip tracks to fields of live objects and blends values into them. The constructor binds
 * each track to a channel, and tracks of different clips that drive the same field share one,
 * which is what lets one clip fade into another. A channel remembers its rest value, what it last
 * showed and where a blend starts. Callers fix the start with BlendFromShownPose or BlendFromRest,
 * then call Show with growing weights or for one layer after another. RaiseEvents works apart from
 * the channels.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

template <class Predicate>
Component* FindComponent(const SceneObject& object, const Predicate& fits) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (Component& component = object.ComponentAt(i); fits(component.GetType())) {
            return &component;
        }
    }
    return nullptr;
}

Component* FindByTypeName(const SceneObject& object, std::string_view name) {
    return FindComponent(object, [name](const TypeInfo& own) {
        // Walks up the base types, so that a track may name a base class of the component.
        for (const TypeInfo* type = &own; type != nullptr; type = type->Base()) {
            if (type->Name() == name) {
                return true;
            }
        }
        return false;
    });
}

Component* FindByMethod(const SceneObject& object, std::string_view name) {
    return FindComponent(object, [name](const TypeInfo& type) { return type.FindMethod(name); });
}

} // namespace

Rig::Rig(SceneObject& root, std::span<const std::shared_ptr<AnimationClip>> clips) : _root(root) {
    _clips.reserve(clips.size());
    for (const auto& clip : clips) {
        // A null clip gets an entry too, which keeps clip indexes equal to state indexes. Clips
        // with 3, no and 2 tracks start at 0, 3 and 3.
        _clips.push_back({clip, static_cast<int>(_channelOfTrack.size())});
        if (!clip) {
            continue;
        }
        for (const AnimationClip::Track& track : clip->Tracks()) {
            const Channel channel = Bind(root, track);
            const auto known = std::ranges::find_if(_channels, [&](const Channel& other) {
                return other.target == channel.target && other.field == channel.field;
            });
            // When no channel matches, this is the current size, the index that the push below
            // fills. It has to be taken before that push, which can invalidate the iterator.
            _channelOfTrack.push_back(static_cast<int>(known - _channels.begin()));
            if (known == _channels.end()) {
                _channels.push_back(channel);
            }
        }
        for (const AnimationClip::Cue& event : clip->Events()) {
            if (FindByMethod(root, event.method) == nullptr) {
                throw std::invalid_argument(fmt::format(
                    "no component has the method \"{}\" for a clip to call", event.method));
            }
        }
    }
}

Rig::Channel Rig::Bind(SceneObject& root, const AnimationClip::Track& track) {
    const SceneObject* object = track.path == "." ? &root : root.Find(track.path);
    if (object == nullptr) {
        throw std::invalid_argument(
            fmt::format("no object \"{}\" for a clip to drive", track.path));
    }
    const bool onTransform = track.component.empty();
    Transform& transform = object->GetTransform();
    Component* target = onTransform ? &transform : FindByTypeName(*object, track.component);
    const FieldInfo* field = target != nullptr ? target->GetType().FindField(track.field) : nullptr;
    if (field == nullptr || !field->animate) {
        throw std::invalid_argument(
            fmt::format("\"{}\" has no {}.{} for a clip to drive", track.path,
                        onTransform ? "Transform" : track.component, track.field));
    }

    // The rest value is read from the object as it stands now, so a rig that is rebuilt after
    // posing takes that pose as its rest. Fields other than the transform's rotation, scale and
    // position get none.
    Channel channel{target, field};
    if (track.IsRotation()) {
        const Quat& rotation = transform.LocalRotation();
        channel.kind = Kind::Rotation;
        channel.rest = {rotation.x, rotation.y, rotation.z, rotation.w};
    } else if (onTransform && track.field == "scale") {
        channel.kind = Kind::Scale;
        channel.rest = {transform.LocalScale(), 0};
    } else if (onTransform && track.field == "position") {
        const RectTransform* rect = object->GetRectTransform();
        channel.kind = rect != nullptr ? Kind::AnchoredPosition : Kind::Position;
        channel.rest = rect != nullptr ? Vec4(rect->AnchoredPosition(), 0, 0)
                                       : Vec4(transform.LocalPosition(), 0);
    }
    return channel;
}

void Rig::Channel::Write(Vec4 value, float weight) {
    Component* component = target.Get();
    if (component == nullptr) {
        return;
    }
    if (weight < 1 && hasBlendStart) {
        // A quaternion and its negative are the same rotation, so a negative dot product means
        // that the other sign is nearer. Without the flip, blending (0, 0, 0, 1) halfway to (0, 0,
        // 0, -1) would give zero, which has no direction to normalize.
        const bool longWayRound = kind == Kind::Rotation && glm::dot(blendStart, value) < 0;
        value = glm::mix(blendStart, longWayRound ? -value : value, weight);
    }
    shown = value;
    isPosed = true;
    switch (kind) {
        case Kind::Position:
            static_cast<Transform*>(component)->SetLocalPosition(value);
            break;
        case Kind::Rotation:
            // Samples keep w last, while the constructor takes it first. Blending shortens a
            // quaternion, hence the normalizing.
            static_cast<Transform*>(component)->SetLocalRotation(
                glm::normalize(Quat(value.w, value.x, value.y, value.z)));
            break;
        case Kind::Scale:
            static_cast<Transform*>(component)->SetLocalScale(value);
            break;
        case Kind::AnchoredPosition:
        case Kind::Field:
            field->animate(static_cast<Typed*>(component), value);
            break;
    }
}

std::span<const int> Rig::ChannelsOf(int clip) const {
    const BoundClip& bound = _clips[clip];
    // The entry at i belongs to the clip's track i, which Show relies on to pair channels with
    // samples.
    return std::span(_channelOfTrack)
        .subspan(bound.firstTrack, bound.clip ? bound.clip->Tracks().size() : 0);
}

void Rig::Show(int clip, double seconds, float weight) {
    if (const AnimationClip* shown = _clips[clip].clip.get()) {
        const AnimationClip::Cursor cursor = shown->CursorAt(seconds);
        const std::span<const int> channels = ChannelsOf(clip);
        for (std::size_t i = 0; i < channels.size(); ++i) {
            _channels[channels[i]].Write(cursor.ValueOf(shown->Tracks()[i]), weight);
        }
    }
}

// Takes channels that an earlier state posed and this one does not drive back to rest. From a
// blend start of 8 and a rest of 0, a weight of 0.25 writes 6.
void Rig::Relax(int clip, float weight) {
    const std::span<const int> driven = ChannelsOf(clip);
    for (int i = 0; i < std::ssize(_channels); ++i) {
        Channel& channel = _channels[i];
        if (channel.isPosed && channel.kind != Kind::Field &&
            std::ranges::find(driven, i) == driven.end()) {
            channel.Write(channel.rest, weight);
            // Once at rest the channel is no longer posed, so later calls leave it to others.
            channel.isPosed = weight < 1;
        }
    }
}

void Rig::BlendFromShownPose() {
    for (Channel& channel : _channels) {
        // A plain field that has not been posed has nothing to blend from, so its first write
        // takes the full value whatever the weight.
        channel.hasBlendStart = channel.isPosed || channel.kind != Kind::Field;
        channel.blendStart = channel.isPosed ? channel.shown : channel.rest;
    }
}

void Rig::BlendFromRest() {
    for (Channel& channel : _channels) {
        channel.isPosed = false;
    }
    BlendFromShownPose();
}

void Rig::RaiseEvents(int clip, double from, double to) const {
    if (!_clips[clip].clip || _clips[clip].clip->Events().empty()) {
        return;
    }
    // The clip and the root are held locally because a called method may destroy this rig.
    const std::shared_ptr<const AnimationClip> played = _clips[clip].clip;
    const Ref<SceneObject> root = _root;
    const double length = played->Length();
    // Going from 1.9 to 2.1 in a looping clip of 2 seconds gives lap 1. Lap 0 then covers an event
    // at 1.95, and lap 1 one at 0.05, which falls at 2.05.
    const double lastLap = played->IsLooping() ? std::floor(to / length) : 0;
    // Laps that a stall has skipped whole are not made up for.
    for (const double lap : {lastLap - 1, lastLap}) {
        for (const AnimationClip::Cue& event : played->Events()) {
            const double moment = lap * length + event.time;
            // The range leaves out its start and includes its end, so that successive frames raise
            // an event once. Negative laps need their own test: with a start of -1, an event at
            // 1.5 of a clip of 2 seconds would fall at -0.5 and be raised too early.
            if (lap < 0 || moment <= from || moment > to || !root) {
                continue;
            }
            // Looked up again for each event, since components can have changed after the
            // constructor's check.
            if (Component* target = FindByMethod(*root, event.method)) {
                Guarded(target, [&] { target->GetType().FindMethod(event.method)->call(*target); });
            }
        }
    }
}

} // namespace engine
