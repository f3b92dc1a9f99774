/*
 * Blends clips into one array of float channels and writes the result to nodes and component
 * members. Binding maps each clip track to a channel and records the rest values of what it finds.
 * A frame then runs BeginPose, BeginLayer and MixIn for each layer, and Apply. _rest and _pose
 * grow together, so a channel has the same index in both; _earlierLayers is a copy taken by
 * BeginLayer, so clips have to be bound before that.
 */
#include "engine/animation/Rig.h"

namespace engine {

namespace {

using Property = AnimationClip::Property;

Vector3 ThreeChannels(const float* bone, Property first) {
    const float* values = bone + static_cast<int>(first);
    return {values[0], values[1], values[2]};
}

Component* FindComponentOfType(const Node& node, const TypeInfo& type) {
    for (const std::unique_ptr<Component>& component : node.ComponentList()) {
        if (component->GetType().Is(type)) {
            return component.get();
        }
    }
    return nullptr;
}

} // namespace

Rig::Rig(Node& root) : _root(root) {}

int Rig::Bind(Ref<AnimationClip> clip) {
    const auto index = std::ranges::find(_bindings, clip, &Binding::clip) - _bindings.begin();
    if (index == std::ssize(_bindings)) {
        Binding binding{clip};
        const float* firstValues = clip->FramesAt(0).before;
        for (const AnimationClip::Track& track : clip->Tracks()) {
            binding.channels.push_back(BindTrack(track, firstValues[binding.channels.size()]));
        }
        _bindings.push_back(std::move(binding));
    }
    return static_cast<int>(index);
}

Ref<Node> Rig::ClaimRotation(std::string_view bone) {
    Bone* found = FindBone(bone);
    if (found == nullptr) {
        return {};
    }
    // Makes Apply write this rotation even if no clip turns the bone, so that a turn the IK solver
    // made does not build up from frame to frame.
    found->turns = true;
    return found->node;
}

void Rig::BeginPose() {
    _pose = _rest;
}

void Rig::BeginLayer() {
    _earlierLayers = _pose;
}

void Rig::MixIn(int binding, double phase, float weight, Mix mix) {
    const auto& [clip, channels] = _bindings[binding];
    const AnimationClip::Frames frames = clip->FramesAt(phase);
    const std::vector<float>& replaced = mix == Mix::Override ? _earlierLayers : _rest;

    for (std::size_t track = 0; track < channels.size(); ++track) {
        const float value = LerpUnclamped(frames.before[track], frames.after[track], frames.blend);
        // Each clip adds its weighted distance from the same base. Over an earlier value of 10,
        // clips at 20 and 30 with weights 0.25 and 0.75 add 2.5 and 15, giving 27.5 in either
        // order. Add measures from rest instead, so it keeps what earlier layers did.
        _pose[channels[track]] += weight * (value - replaced[channels[track]]);
    }
}

void Rig::Apply() {
    // By index, since activating a node runs its steps, and they may bind another clip.
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        ApplyBone(_bones[index]);
    }

    for (const Member& member : _members) {
        // The field pointer leads into the component, so it must not be used once the component is
        // gone.
        if (!member.component) {
            continue;
        }
        if (member.operation != nullptr) {
            const void* argument = &_pose[member.channel];
            member.operation->call(*member.component, &argument);
        } else {
            *member.field = _pose[member.channel];
        }
    }
}

void Rig::RestoreBones() {
    for (const Bone& bone : _bones) {
        // The root keeps its place, and scale and active state are not put back.
        if (bone.node && bone.node != &_root) {
            bone.node->SetLocalPosition(bone.restPosition);
            bone.node->SetLocalRotation(bone.restRotation);
        }
    }
}

void Rig::ApplyBone(const Bone& bone) const {
    Node* node = bone.node.Get();
    if (node == nullptr) {
        return;
    }

    const float* values = &_pose[bone.firstChannel];
    if (bone.moves) {
        node->SetLocalPosition(bone.restPosition + ThreeChannels(values, Property::X));
    }
    if (bone.turns) {
        const Vector3 angles = ThreeChannels(values, Property::Pitch);
        const bool isAtRest = angles == Vector3();
        node->SetLocalRotation(isAtRest ? bone.restRotation
                                        : bone.restRotation * FromEuler(angles));
    }
    if (bone.scales) {
        node->SetLocalScale(bone.restScale * ThreeChannels(values, Property::ScaleX));
    }
    if (bone.switches) {
        // Comes last: activating may bind a clip, and growing the vectors can leave bone and
        // values dangling. A blended channel counts as on from 0.5.
        node->SetActive(values[static_cast<int>(Property::Active)] >= 0.5f);
    }
}

Rig::Bone* Rig::FindBone(std::string_view name) {
    const Ref<Node> node = name == "." ? Ref(&_root) : _root.FindDescendant(name);
    if (!node) {
        return nullptr;
    }
    if (const auto known = std::ranges::find(_bones, node, &Bone::node); known != _bones.end()) {
        return &*known;
    }

    // The node's state now becomes its rest, so it should be found before anything poses it.
    _bones.push_back({node, static_cast<int>(_rest.size()), node->LocalPosition(),
                      node->LocalRotation(), node->LocalScale()});
    // Ten channels in the order of Property: offset, angles, scale factor, active.
    _rest.insert(_rest.end(), {0, 0, 0, 0, 0, 0, 1, 1, 1, node->IsActiveSelf() ? 1.0f : 0.0f});
    _pose.insert(_pose.end(), _rest.begin() + std::ssize(_pose), _rest.end());
    // Good only until the next bone is added.
    return &_bones.back();
}

int Rig::BindTrack(const AnimationClip::Track& track, float firstValue) {
    Bone* bone = FindBone(track.node);
    if (bone == nullptr) {
        // MixIn expects a channel for each track, so a track without a target gets this one.
        return spareChannel;
    }

    if (track.property <= Property::Z) {
        bone->moves = true;
    } else if (track.property <= Property::Roll) {
        bone->turns = true;
    } else if (track.property <= Property::ScaleZ) {
        bone->scales = true;
    } else if (track.property == Property::Active) {
        bone->switches = true;
    } else {
        return BindMember(*bone->node, track, firstValue);
    }
    return bone->firstChannel + static_cast<int>(track.property);
}

int Rig::BindMember(const Node& node, const AnimationClip::Track& track, float firstValue) {
    Component* component = FindComponentOfType(node, *track.memberOwner);
    if (component == nullptr) {
        return spareChannel;
    }

    const TypeInfo& type = component->GetType();
    Member member{component, type.FindOperation(track.member, 1)};
    if (member.operation == nullptr) {
        // The cast gives the start of the whole object, wherever its Component base lies.
        void* whole = dynamic_cast<void*>(component);
        member.field = static_cast<float*>(type.FindField(track.member)->In(whole));
    }

    for (const Member& known : _members) {
        if (known.component == member.component && known.operation == member.operation &&
            known.field == member.field) {
            return known.channel;
        }
    }

    member.channel = static_cast<int>(_rest.size());
    _members.push_back(member);
    // An operation cannot be read back, so the first value of the clip that bound it stands for
    // rest.
    _rest.push_back(member.field != nullptr ? *member.field : firstValue);
    _pose.push_back(_rest.back());
    return member.channel;
}

} // namespace engine
