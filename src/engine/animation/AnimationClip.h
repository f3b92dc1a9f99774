#pragma once

#include "engine/base/Table.h"
#include "engine/scene/Asset.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

/// Keyframed motion, from content/animations. It finds its nodes by name and moves them relative to
/// their pose at rest, so one clip fits every model that has those names. See docs/animation.md.
class AnimationClip final : public Asset {
public:
    /// What a track changes. `Member` is a number of one of the node's components.
    enum class Property { X, Y, Z, Pitch, Yaw, Roll, ScaleX, ScaleY, ScaleZ, Active, Member };

    struct Track {
        std::string node;
        Property property = Property::X;
        const TypeInfo* memberOwner = nullptr;
        std::string member;
    };

    /// Calls an operation of a component on the animator's node.
    struct Cue {
        float phase = 0;
        std::string operation;
    };

    /// The values of all tracks at two neighbouring moments, and how far a phase is between them.
    struct Frames {
        const float* before = nullptr;
        const float* after = nullptr;
        float blend = 0;
    };

    static void Describe(Type<AnimationClip>& type);

    /// In seconds.
    float Length() const { return _length; }
    bool Loops() const { return _loop; }

    std::span<const Track> Tracks() const { return _tracks; }
    std::span<const Cue> Cues() const { return _cues; }

    /// A phase is time in lengths of the clip. Past 1 it wraps if the clip loops, and else holds.
    Frames FramesAt(double phase) const;

private:
    void OnEnable() override;
    void ReadTracks();
    void AddTracks(const std::string& node, const std::string& property, const Value& keys);
    void ReadCues();

    float _length = 1;
    bool _loop = false;
    Table<Table<Value>> _nodes;
    Value _events;

    std::vector<Track> _tracks;
    std::vector<Cue> _cues;
    std::vector<float> _samples; ///< A row of all tracks for each of `_intervals` + 1 moments.
    int _intervals = 1;
};

} // namespace engine
