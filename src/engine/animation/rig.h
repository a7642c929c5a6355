#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Ties the tracks of some clips to the fields that they drive below one object, and blends from
/// pose to pose. Clips are named by their index; a field whose component is gone is left out.
class Rig {
public:
    /// A clip may be null. The transforms' present poses become their rest poses. Throws
    /// std::invalid_argument for a track or an event that fits nothing below `root`.
    Rig(SceneObject& root, std::span<const std::shared_ptr<AnimationClip>> clips);

    /// Poses the fields that the clip drives, `weight` of the way from the blend's start.
    void Show(int clip, double seconds, float weight);
    /// Takes the transforms that only other clips drive `weight` of the way back to rest.
    void Relax(int clip, float weight);

    void BlendFromShownPose();
    void BlendFromRest();

    /// Calls the clip's events that lie after `from` and not after `to`, in seconds since it began.
    /// They may destroy the rig.
    void RaiseEvents(int clip, double from, double to) const;

private:
    enum class Kind { Position, AnchoredPosition, Rotation, Scale, Field };

    /// One driven field. Only a transform's can be read, so the others have no rest value.
    struct Channel {
        Ref<Component> target;
        const FieldInfo* field = nullptr;
        Kind kind = Kind::Field;
        bool isPosed = false;
        bool hasBlendStart = false;
        Vec4 shown;
        Vec4 blendStart;
        Vec4 rest;

        void Write(Vec4 value, float weight);
    };

    struct BoundClip {
        std::shared_ptr<const AnimationClip> clip;
        /// Where its tracks begin in `_channelOfTrack`.
        int firstTrack = 0;
    };

    static Channel Bind(SceneObject& root, const AnimationClip::Track& track);
    std::span<const int> ChannelsOf(int clip) const;

    Ref<SceneObject> _root;
    std::vector<BoundClip> _clips;
    std::vector<Channel> _channels;
    std::vector<int> _channelOfTrack;
};

} // namespace engine
