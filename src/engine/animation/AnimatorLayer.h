#pragma once

#include "engine/animation/AnimatorGraph.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

class Rig;

using DueCues = std::vector<const AnimationClip::Cue*>;

/// Adds the cues that playing the clip from one phase to another passes.
void CollectCues(const AnimationClip& clip, double from, double to, DueCues& due);

/// One animator's way through one layer of its graph: the state it is in, and those fading out.
class AnimatorLayer {
public:
    using Parameters = std::span<AnimatorGraph::Parameter>;

    AnimatorLayer(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer, float firstPhase);

    const AnimatorGraph::Layer& Definition() const { return *_layer; }
    const AnimatorGraph::State& CurrentState() const;

    /// In seconds, at the state's own speed.
    float CurrentLength(Parameters parameters) const;

    void Enter(int state, float fadeSeconds);

    /// Takes at most one way out, and moves on in time. Gives whether more time alone can change
    /// anything.
    bool Advance(float seconds, Parameters parameters, DueCues& due);

    /// The rig must have bound the graph's clips first, in their order.
    void MixInto(Rig& rig, float layerWeight, Parameters parameters) const;

    float weight = 1;

private:
    static constexpr int mostPlaybacks = 4;

    struct Playback {
        int state = 0;
        double phase = 0;
        float share = 0; ///< Of a state that is fading out: its part of all that are.
    };

    /// The two neighbouring clips of a state that its blend parameter lies between.
    struct Blend {
        int first = 0;
        int second = 0;
        float secondWeight = 0;
    };

    static Blend BlendOf(const AnimatorGraph::State& state, Parameters parameters);
    float LengthOf(const AnimatorGraph::State& state, const Blend& blend) const;
    const AnimationClip& ClipAt(int index) const;

    bool TakeExit(Parameters parameters);
    bool AdvancePlayback(Playback& playback, float seconds, Parameters parameters, DueCues* due);
    void MixPlayback(Rig& rig, const Playback& playback, float amount, Parameters parameters) const;
    float FadeIn() const;

    const AnimatorGraph* _graph;
    const AnimatorGraph::Layer* _layer;

    Playback _current;
    std::array<Playback, mostPlaybacks - 1> _fading;
    int _fadingCount = 0;
    float _fadeLength = 0;
    float _fadeTime = 0;
};

} // namespace engine
