#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vector.h"

namespace engine {

/// Keyframes for the fields of an object and its descendants; see docs/animation.md. Loading turns
/// the keys into evenly spaced samples, so that playing searches nothing and needs no trigonometry.
class AnimationClip final : public Asset {
    ENGINE_TYPE(AnimationClip, Asset)

public:
    /// One field over time.
    struct Track {
        /// From the animated object; "." is that object itself.
        std::string path;
        /// Empty for the transform.
        std::string component;
        std::string field;
        /// The first at the clip's start, the last at its end. A rotation's are quaternions.
        std::vector<Vec4> samples;

        bool IsRotation() const { return component.empty() && field == "rotation"; }
    };

    /// A call to a described method of a component of the animated object.
    struct Cue {
        static void Describe(TypeBuilder<Cue>& type);

        float time = 0;
        std::string method;
    };

    /// A moment of the clip, as a place between two samples of every track.
    struct Cursor {
        int index = 0;
        float fraction = 0;

        Vec4 ValueOf(const Track& track) const {
            return glm::mix(track.samples[index], track.samples[index + 1], fraction);
        }
    };

    /// Reads a clip that is written out inside another asset, or loads the one that a path names.
    static std::shared_ptr<AnimationClip> ReadOrLoad(const AssetNode& node);

    /// In seconds; 0 for a clip that only holds a pose.
    float Length() const { return _length; }
    bool IsLooping() const { return _loop; }
    std::span<const Track> Tracks() const { return _tracks; }
    /// In the order of their times.
    std::span<const Cue> Events() const { return _events; }

    /// Beyond its end a clip starts over if it loops, and otherwise holds its last pose.
    Cursor CursorAt(double seconds) const;

private:
    void Load(const AssetFile& file) override;
    void ReadFrom(const AssetNode& node);

    float _length = 0;
    bool _loop = false;
    /// One less than every track has samples.
    int _steps = 1;
    std::vector<Track> _tracks;
    std::vector<Cue> _events;
};

} // namespace engine
