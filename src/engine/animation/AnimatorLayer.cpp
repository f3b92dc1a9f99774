/*
 * Moves one layer through its states and mixes their clips into a rig. Advance takes an exit if
 * one holds, through Enter, then moves the current state and those fading out, and collects cues;
 * MixInto only reads the result. Phases count plays of a state, so 2.25 is a quarter into the
 * third. The shares of the states fading out add up to 1, and FadeIn divides the layer's weight
 * between them and the current state.
 */
#include "engine/animation/AnimatorLayer.h"

#include "engine/animation/Rig.h"

namespace engine {

namespace {

/// How long a state with no clip counts as, in seconds.
constexpr float restLength = 1;

bool Holds(const AnimatorGraph::Condition& condition, AnimatorLayer::Parameters parameters) {
    using Test = AnimatorGraph::Condition::Test;
    const float value = parameters[condition.parameter].value;
    switch (condition.test) {
    case Test::IsSet:
        return value != 0;
    case Test::IsClear:
        return value == 0;
    case Test::Above:
        return value > condition.threshold;
    case Test::Below:
        return value < condition.threshold;
    }
    return false;
}

} // namespace

void CollectCues(const AnimationClip& clip, double from, double to, DueCues& due) {
    for (const AnimationClip::Cue& cue : clip.Cues()) {
        // The first lap that puts the cue at or after the start: playing from 1.9 to 2.2 with a
        // cue at 0.1 gives lap 2, so it is due at 2.1. The end is left out, so a cue exactly there
        // falls to the next step and is not raised twice.
        const double lap = clip.Loops() ? std::ceil(from - cue.phase) : 0;
        if (const double at = lap + cue.phase; at >= from && at < to) {
            due.push_back(&cue);
        }
    }
}

AnimatorLayer::AnimatorLayer(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer,
                             float firstPhase)
    : weight(layer.weight), _graph(&graph), _layer(&layer), _current{.phase = firstPhase} {}

const AnimatorGraph::State& AnimatorLayer::CurrentState() const {
    return _layer->states[_current.state];
}

float AnimatorLayer::CurrentLength(Parameters parameters) const {
    return LengthOf(CurrentState(), BlendOf(CurrentState(), parameters));
}

void AnimatorLayer::Enter(int state, float fadeSeconds) {
    if (fadeSeconds > 0) {
        // The mix as it stands fades out as a whole, so an interrupted fade never jumps.
        const std::span fading(_fading.data(), _fadingCount);
        // Must be read before the fade's length and time are reset below. If the current state had
        // faded in to 0.25 over one old state, the shares become 0.75 and 0.25.
        _current.share = FadeIn();
        for (Playback& playback : fading) {
            playback.share *= 1 - _current.share;
        }

        if (_fadingCount < std::ssize(_fading)) {
            _fading[_fadingCount++] = _current;
        } else {
            // With no room left, the faintest gives up its place and its share goes to the state
            // now leaving, so the sum stays 1.
            Playback& faintest = *std::ranges::min_element(fading, {}, &Playback::share);
            _current.share += faintest.share;
            faintest = _current;
        }
    } else {
        _fadingCount = 0;
    }

    _current = {state};
    _fadeLength = fadeSeconds;
    _fadeTime = 0;
}

bool AnimatorLayer::Advance(float seconds, Parameters parameters, DueCues& due) {
    // Exits are judged before time moves on, and the state that one leads to already moves in this
    // step.
    const bool hasLeft = TakeExit(parameters);

    _fadeTime += std::abs(seconds);
    if (_fadeTime >= _fadeLength) {
        _fadingCount = 0;
    }
    for (Playback& playback : std::span(_fading.data(), _fadingCount)) {
        AdvancePlayback(playback, seconds, parameters, nullptr);
    }

    const double phaseBefore = _current.phase;
    const bool isMoving = AdvancePlayback(_current, seconds, parameters, &due);
    // TakeExit judged the phase from before this step, so an exit passed just now still needs
    // another call. A clip that does not loop, going from 0.98 to 1.03, has stopped, but an exit
    // after 1 keeps the layer awake.
    const auto isAhead = [&](const AnimatorGraph::Exit& exit) { return exit.after > phaseBefore; };
    return hasLeft || isMoving || _fadingCount > 0 ||
           std::ranges::any_of(CurrentState().exits, isAhead);
}

void AnimatorLayer::MixInto(Rig& rig, float layerWeight, Parameters parameters) const {
    if (_fadingCount == 0 && CurrentState().motions.empty()) {
        return;
    }

    rig.BeginLayer();
    const float fadeIn = FadeIn();
    for (const Playback& playback : std::span(_fading.data(), _fadingCount)) {
        MixPlayback(rig, playback, layerWeight * playback.share * (1 - fadeIn), parameters);
    }
    MixPlayback(rig, _current, layerWeight * fadeIn, parameters);
}

AnimatorLayer::Blend AnimatorLayer::BlendOf(const AnimatorGraph::State& state,
                                            Parameters parameters) {
    const std::vector<AnimatorGraph::Motion>& motions = state.motions;
    if (motions.size() < 2) {
        const int only = motions.empty() ? AnimatorGraph::none : motions.front().clip;
        return {only, only};
    }

    const float value = parameters[state.blendParameter].value;
    std::size_t upper = 1;
    // With thresholds 0, 2 and 5 and a value of 3, this stops at 5, and the second clip weighs
    // 1/3. Values beyond the ends stay with the outermost pair.
    while (upper + 1 < motions.size() && motions[upper].threshold < value) {
        ++upper;
    }
    const AnimatorGraph::Motion& lower = motions[upper - 1];
    return {lower.clip, motions[upper].clip,
            InverseLerp(lower.threshold, motions[upper].threshold, value)};
}

/// Rates are blended, not lengths, so that a walk mixed with a slow stand already takes steps.
float AnimatorLayer::LengthOf(const AnimatorGraph::State& state, const Blend& blend) const {
    if (state.motions.empty()) {
        return restLength;
    }
    // Lengths of 1 and 3 seconds mixed evenly give a rate of 2/3, so 1.5 seconds.
    return 1 / Lerp(1 / ClipAt(blend.first).Length(), 1 / ClipAt(blend.second).Length(),
                    blend.secondWeight);
}

const AnimationClip& AnimatorLayer::ClipAt(int index) const {
    return *_graph->Clips()[index];
}

bool AnimatorLayer::TakeExit(Parameters parameters) {
    const auto holds = [&](const auto& condition) { return Holds(condition, parameters); };
    for (const AnimatorGraph::Exit& exit : CurrentState().exits) {
        // Without the test for 0, an exit with no set phase would be held back while a state plays
        // backward below phase 0.
        const bool isEarly = exit.after > 0 && _current.phase < exit.after;
        if (isEarly || !std::ranges::all_of(exit.conditions, holds)) {
            continue;
        }
        for (const AnimatorGraph::Condition& condition : exit.conditions) {
            // Only the exit taken uses up its triggers; the parameters are the caller's, so later
            // readers see them cleared.
            if (AnimatorGraph::Parameter& used = parameters[condition.parameter]; used.isTrigger) {
                used.value = 0;
            }
        }
        Enter(exit.to, exit.fade);
        return true;
    }
    return false;
}

bool AnimatorLayer::AdvancePlayback(Playback& playback, float seconds, Parameters parameters,
                                    DueCues* due) {
    const AnimatorGraph::State& state = _layer->states[playback.state];
    const Blend blend = BlendOf(state, parameters);
    const bool isScaled = state.speedParameter != AnimatorGraph::none;
    const float speed = state.speed * (isScaled ? parameters[state.speedParameter].value : 1);

    const double from = playback.phase;
    playback.phase += seconds * speed / LengthOf(state, blend);
    if (state.motions.empty()) {
        return false;
    }

    // Only the heavier clip raises cues, so that a mix of two step cycles does not sound each step
    // twice.
    const AnimationClip& leading = ClipAt(blend.secondWeight > 0.5f ? blend.second : blend.first);
    if (due != nullptr) {
        CollectCues(leading, from, playback.phase, *due);
    }
    return speed != 0 && (leading.Loops() || playback.phase <= 1);
}

void AnimatorLayer::MixPlayback(Rig& rig, const Playback& playback, float amount,
                                Parameters parameters) const {
    const AnimatorGraph::State& state = _layer->states[playback.state];
    if (state.motions.empty()) {
        return;
    }

    const Blend blend = BlendOf(state, parameters);
    const Rig::Mix mix = _layer->isAdditive ? Rig::Mix::Add : Rig::Mix::Override;
    if (blend.secondWeight < 1) {
        rig.MixIn(blend.first, playback.phase, amount * (1 - blend.secondWeight), mix);
    }
    if (blend.secondWeight > 0) {
        rig.MixIn(blend.second, playback.phase, amount * blend.secondWeight, mix);
    }
}

float AnimatorLayer::FadeIn() const {
    return _fadingCount == 0 ? 1 : SmoothStep(0, _fadeLength, _fadeTime);
}

} // namespace engine
