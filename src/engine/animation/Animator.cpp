/*
 * Plays a single clip or a graph of layers on the node's rig. Each frame Animate advances one of
 * the two, which poses the rig and collects the cues that are due, then lets listeners correct the
 * pose through IK, and calls the cues last. Layers, parameters and rig are made when first needed,
 * so code reaches them through Prepare, LayerAt, ParameterNamed or GetRig. Once nothing moves,
 * _isSettled lets Animate return early, so whatever changes the outcome must clear it.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/IkSolver.h"
#include "engine/animation/Rig.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace engine {

SKERRY_REGISTER(Animator);

void Animator::Describe(Type<Animator>& type) {
    type.Field("graph", &Animator::_graph);
    type.Field("clip", &Animator::_clip);
    type.Field("speed", &Animator::_speed);
    type.Field("realTime", &Animator::_realTime);
    type.Field("randomStart", &Animator::_randomStart);
    type.Operation("Play", &Animator::PlayState);
    type.Operation("SetFloat", &Animator::SetNamedFloat);
    type.Operation("SetBool", &Animator::SetNamedBool);
    type.Operation("SetTrigger", &Animator::SetNamedTrigger);
    type.Operation("SetLayerWeight", &Animator::SetLayerWeight);
}

// Defined here, where Rig and IkSolver are complete types, which a unique_ptr needs to delete
// them.
Animator::Animator() = default;
Animator::~Animator() = default;

float Animator::GetFloat(std::string_view name) {
    return ParameterNamed(name).value;
}

void Animator::SetFloat(std::string_view name, float value) {
    float& stored = ParameterNamed(name).value;
    // An equal value does not wake a settled animator. NaN and infinity are dropped, and the old
    // value stays.
    if (stored != value && std::isfinite(value)) {
        stored = value;
        _isSettled = false;
    }
}

bool Animator::GetBool(std::string_view name) {
    return GetFloat(name) != 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    // Floats, bools and triggers share one store, so GetBool is true for any number but 0.
    SetFloat(name, value ? 1 : 0);
}

void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
}

void Animator::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}

void Animator::Play(std::string_view state, int layer) {
    CrossFade(state, 0, layer);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    AnimatorLayer* found = LayerAt(layer);
    const int index = found != nullptr ? found->Definition().FindState(state) : AnimatorGraph::none;
    // A missing layer and a missing state both end here, before anything has changed, so a wrong
    // name leaves the present clip playing.
    if (index == AnimatorGraph::none) {
        Log::Warning("{} has no state '{}' on layer {}", Label(), state, layer);
        return;
    }

    found->Enter(index, seconds);
    // Animate prefers a clip to the graph, so the clip must go for the new state to show.
    _clip = nullptr;
    _isSettled = false;
}

void Animator::CrossFadeNormalized(std::string_view state, float fraction, int layer) {
    const AnimatorLayer* found = LayerAt(layer);
    // A fraction of 0.25 in a state 2 seconds long fades for half a second. For a missing layer,
    // CrossFade gives the warning.
    CrossFade(state, found != nullptr ? fraction * found->CurrentLength(_parameters) : 0, layer);
}

std::string_view Animator::CurrentState(int layer) {
    const AnimatorLayer* found = LayerAt(layer);
    return found != nullptr ? found->CurrentState().name : std::string_view();
}

float Animator::GetLayerWeight(int layer) {
    const AnimatorLayer* found = LayerAt(layer);
    return found != nullptr ? found->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (AnimatorLayer* found = LayerAt(layer)) {
        found->weight = Clamp01(weight);
        _isSettled = false;
    }
}

void Animator::PlayClip(Ref<AnimationClip> clip) {
    // Must come before the phase is set: the first Prepare writes a starting phase of its own,
    // which would otherwise replace the 0 on the next frame.
    Prepare();
    _clip = clip;
    _clipPhase = 0;
    _isSettled = false;
}

void Animator::Sample(Ref<AnimationClip> clip, float seconds) {
    GetRig().RestoreBones();
    // Poses the rig at once and leaves _clip and _clipPhase alone, so the next Animate carries on
    // from where it was. Half a second into a clip of 2 seconds is phase 0.25.
    PoseAs(clip, seconds / clip->Length());
    _isSettled = false;
}

std::span<const Ref<AnimationClip>> Animator::Clips() const {
    return _graph ? _graph->Clips() : std::span<const Ref<AnimationClip>>();
}

void Animator::OnEnable() {
    _isSettled = false;
    Service<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    Service<AnimationSystem>().Remove(*this);
}

void Animator::Prepare() {
    // The flag is set before the work, and only the first call gets past this line.
    if (std::exchange(_isPrepared, true)) {
        return;
    }

    // The clip and all layers start from the same phase, so a random start does not pull them
    // apart.
    const float firstPhase = _randomStart ? Random::Looks().Fraction() : 0;
    _clipPhase = firstPhase;
    _layers.clear();
    _parameters.clear();
    if (_graph) {
        _parameters = _graph->Parameters();
        for (const AnimatorGraph::Layer& layer : _graph->Layers()) {
            _layers.emplace_back(*_graph, layer, firstPhase);
        }
    }
}

/// Made as late as can be, so that the rest pose is the one that first-frame steps have left.
Rig& Animator::GetRig() {
    if (!_rig) {
        _rig = std::make_unique<Rig>(*GetNode());
        for (const Ref<AnimationClip>& clip : Clips()) {
            _rig->Bind(clip);
        }
        _dueCues.reserve(usualCueCount);
    }
    return *_rig;
}

void Animator::Animate() {
    const bool hasIk = onIkPass.HasListeners();
    // IK listeners keep a settled animator running, since what they aim at may still move.
    if (_isSettled && !hasIk) {
        return;
    }

    Prepare();
    _dueCues.clear();
    const float seconds = _speed * (_realTime ? Time::RealDelta() : Time::Delta());
    if (_clip) {
        AdvanceClip(seconds);
    } else {
        AdvanceGraph(seconds);
    }

    if (hasIk) {
        RunIkPass();
    }
    // Cues come last, so that what they call finds the finished pose.
    CallCues();
}

void Animator::AdvanceClip(float seconds) {
    const double from = _clipPhase;
    _clipPhase += seconds / _clip->Length();
    // The phase is not wrapped here; FramesAt does that. A clip that does not loop settles only
    // once past 1, and still gets posed below, so its last row is what remains.
    _isSettled = !_clip->Loops() && _clipPhase > 1;

    CollectCues(*_clip, from, _clipPhase, _dueCues);
    PoseAs(_clip, _clipPhase);
}

void Animator::AdvanceGraph(float seconds) {
    Rig& rig = GetRig();
    rig.BeginPose();

    _isSettled = true;
    for (AnimatorLayer& layer : _layers) {
        // The first layer counts in full, whatever its own weight. Any other layer at weight 0 is
        // not advanced either, so it stands still until it gets some weight.
        const float weight = &layer == &_layers.front() ? 1 : layer.weight;
        if (weight > 0) {
            // Each layer must advance even when an earlier one is still moving, which &= ensures
            // and a short-circuiting && would not.
            _isSettled &= !layer.Advance(seconds, _parameters, _dueCues);
            layer.MixInto(rig, weight, _parameters);
        }
    }
    rig.Apply();
}

void Animator::PoseAs(Ref<AnimationClip> clip, double phase) {
    Rig& rig = GetRig();
    // The clip may come from PlayClip or Sample and not be in the graph, so it is bound here too.
    const int binding = rig.Bind(clip);

    rig.BeginPose();
    rig.MixIn(binding, phase, 1, Rig::Mix::Add);
    rig.Apply();
}

void Animator::RunIkPass() {
    if (!_ikSolver) {
        _ikSolver = std::make_unique<IkSolver>(GetRig());
    }

    const IkSolver solver = *_ikSolver;
    IkPass pass = solver.BeginPass();
    onIkPass(pass);
    solver.Solve(pass);
    // Makes sure that one more plain pose is laid after the last listener has gone, or the
    // corrected one would stay.
    _isSettled = false;
}

void Animator::CallCues() {
    for (const AnimationClip::Cue* cue : _dueCues) {
        // By index, since a call may add components.
        for (std::size_t index = 0; IsAlive() && index < GetNode()->ComponentList().size();
             ++index) {
            Component& receiver = *GetNode()->ComponentList()[index];
            // Every component with an operation of this name and no parameters gets the call, not
            // just the first. The others are passed over without a warning.
            if (const OperationInfo* call = receiver.GetType().FindOperation(cue->operation, 0)) {
                Guard(&receiver, [&] { call->call(receiver, nullptr); });
            }
        }
    }
}

AnimatorGraph::Parameter& Animator::ParameterNamed(std::string_view name) {
    Prepare();
    const auto found = std::ranges::find(_parameters, name, &AnimatorGraph::Parameter::name);
    if (found != _parameters.end()) {
        return *found;
    }

    // Kept from now on, so that the warning comes only once.
    Log::Warning("{} has no parameter '{}'", Label(), name);
    return _parameters.emplace_back(AnimatorGraph::Parameter{std::string(name)});
}

AnimatorLayer* Animator::LayerAt(int layer) {
    Prepare();
    // Null for a negative number or one past the last layer, and so for every number when there is
    // no graph.
    return layer >= 0 && layer < std::ssize(_layers) ? &_layers[layer] : nullptr;
}

} // namespace engine
