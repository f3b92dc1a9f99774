#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace engine {

/// The nodes that one animator moves, and the pose that is being mixed for them. A pose is a flat
/// row of numbers, called channels, so that mixing a clip in is one short loop.
class Rig {
public:
    /// Whether a clip replaces what the earlier layers did to its channels, or adds to it.
    enum class Mix { Override, Add };

    explicit Rig(Node& root);

    /// Finds the clip's nodes, and takes their present pose as their rest if they are new. Gives
    /// the number that `MixIn` knows the clip by; these count up from 0.
    int Bind(Ref<AnimationClip> clip);

    /// Makes sure that the bone's rotation is written with every pose, so that it can be bent
    /// afterwards. Empty when there is no such node.
    Ref<Node> ClaimRotation(std::string_view bone);

    void BeginPose();
    void BeginLayer();
    void MixIn(int binding, double phase, float weight, Mix mix);

    /// Writes what the bound clips animate, and nothing else.
    void Apply();

    /// Undoes whatever else has moved or turned the bound nodes below the root, such as a fall.
    void RestoreBones();

private:
    /// Where the tracks of nodes that this model lacks go.
    static constexpr int spareChannel = 0;

    struct Bone {
        Ref<Node> node;
        int firstChannel = 0; ///< One follows for each `AnimationClip::Property`.
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale;
        bool moves = false;
        bool turns = false;
        bool scales = false;
        bool switches = false;
    };

    /// A number of a component: an operation that takes it, or else a field.
    struct Member {
        Ref<Component> component;
        const OperationInfo* operation = nullptr;
        float* field = nullptr;
        int channel = 0;
    };

    struct Binding {
        Ref<AnimationClip> clip;
        std::vector<int> channels; ///< For each of its tracks.
    };

    Bone* FindBone(std::string_view name);
    int BindTrack(const AnimationClip::Track& track, float firstValue);
    int BindMember(const Node& node, const AnimationClip::Track& track, float firstValue);
    void ApplyBone(const Bone& bone) const;

    Node& _root;
    std::vector<Bone> _bones;
    std::vector<Member> _members;
    std::vector<Binding> _bindings;

    std::vector<float> _rest{0};
    std::vector<float> _earlierLayers;
    std::vector<float> _pose;
};

} // namespace engine
