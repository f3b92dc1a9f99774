#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/IkPass.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorLayer;
class IkSolver;
class Rig;

/// Poses the nodes below it from a graph of clips, or from one clip, between the frame steps and
/// the after-frame steps. While it is disabled it leaves them alone, and keeps its place.
///
/// Everything may be called while it is inactive. An unknown parameter or state logs a warning.
class Animator final : public Component {
public:
    static void Describe(Type<Animator>& type);

    Animator();
    ~Animator() override;

    float GetFloat(std::string_view name);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name);
    void SetBool(std::string_view name, bool value);

    /// A trigger stays set until a way out of a state uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// These start the state from its beginning, also when it is the current one.
    void Play(std::string_view state, int layer = 0);
    void CrossFade(std::string_view state, float seconds, int layer = 0);

    /// The fade lasts this fraction of the length of the state that is being left.
    void CrossFadeNormalized(std::string_view state, float fraction, int layer = 0);

    /// During a fade, the state that is fading in. Empty without a graph.
    std::string_view CurrentState(int layer = 0);

    /// Layer 0 always counts in full, whatever its weight.
    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Plays any clip from its beginning in place of the graph, until a state is asked for.
    void PlayClip(Ref<AnimationClip> clip);

    /// Poses the nodes as any clip has them at this time, at once, even while disabled.
    void Sample(Ref<AnimationClip> clip, float seconds);

    /// The graph's clips, in its order.
    std::span<const Ref<AnimationClip>> Clips() const;

    /// Raised once a frame, when the clips have posed a person. Listeners fill the pass in.
    Event<IkPass&> onIkPass;

private:
    friend class AnimationSystem;

    static constexpr std::size_t usualCueCount = 4;

    void OnEnable() override;
    void OnDisable() override;

    void Prepare();
    Rig& GetRig();
    void Animate();
    void AdvanceClip(float seconds);
    void AdvanceGraph(float seconds);
    void PoseAs(Ref<AnimationClip> clip, double phase);
    void RunIkPass();
    void CallCues();
    AnimatorGraph::Parameter& ParameterNamed(std::string_view name);
    AnimatorLayer* LayerAt(int layer);

    // For content and scripts, whose arguments own their text.
    void PlayState(const std::string& state) { Play(state); }
    void SetNamedFloat(const std::string& name, float value) { SetFloat(name, value); }
    void SetNamedBool(const std::string& name, bool value) { SetBool(name, value); }
    void SetNamedTrigger(const std::string& name) { SetTrigger(name); }

    Ref<AnimatorGraph> _graph;
    Ref<AnimationClip> _clip; ///< When set, it plays in place of the graph.
    float _speed = 1;
    bool _realTime = false;    ///< Goes on while the game is paused.
    bool _randomStart = false; ///< Keeps a crowd, or a row of boats, from moving in step.

    std::unique_ptr<Rig> _rig;
    std::unique_ptr<IkSolver> _ikSolver;
    std::vector<AnimatorGraph::Parameter> _parameters;
    std::vector<AnimatorLayer> _layers;
    std::vector<const AnimationClip::Cue*> _dueCues;
    double _clipPhase = 0;
    bool _isPrepared = false;
    bool _isSettled = false; ///< Nothing will move until something is set.
};

} // namespace engine
