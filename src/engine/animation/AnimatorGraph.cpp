/*
 * Turns the authored tables of an animator graph into vectors that refer to each other by index,
 * so that playing needs no search by name. OnEnable reads the parameters first, then the base
 * layer, then the further layers, because states, exits and conditions look parameter names up as
 * they are read. Clips gather in one list for the whole graph while the states are read. Unknown
 * names and bad numbers are reported through the value that holds them.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

namespace engine {

SKERRY_REGISTER(AnimatorGraph);

namespace {

constexpr float defaultFade = 0.15f;

template <class Named>
int IndexOfName(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? AnimatorGraph::none : static_cast<int>(found - items.begin());
}

int StateNamed(const AnimatorGraph::Layer& layer, const Value& name) {
    const int state = layer.FindState(name.AsText());
    if (state == AnimatorGraph::none) {
        name.Fail(fmt::format("this layer has no state '{}'", name.AsText()));
    }
    return state;
}

float ReadThreshold(std::string_view number, const Value& where) {
    const std::optional<float> threshold = text::ParseFloat(number);
    if (!threshold) {
        where.Fail(fmt::format("expected a number, not '{}'", number));
    }
    // Fail must not return above, since the optional is empty in that case.
    return *threshold;
}

/// The items of a list; one value stands for a list of itself, and nothing for an empty list.
std::span<const Value> OneOrMany(const Value& value) {
    // The span for a single value points at the caller's value, which has to outlive it.
    return value.IsList() ? value.Items() : std::span(&value, value.IsNull() ? 0 : 1);
}

} // namespace

int AnimatorGraph::Layer::FindState(std::string_view name) const {
    return IndexOfName(states, name);
}

void AnimatorGraph::Describe(Type<AnimatorGraph>& type) {
    type.Folder("animators");
    type.Field("states", &AnimatorGraph::_authoredStates).Required();
    type.Field("parameters", &AnimatorGraph::_authoredParameters);
    type.Field("layers", &AnimatorGraph::_authoredLayers);
}

void AnimatorGraph::OnEnable() {
    _clips.clear();
    ReadParameters();

    // Layer 0 comes from the top-level states and keeps the defaults: weight 1, not additive.
    _layers = {ReadLayer(_authoredStates)};
    for (const Value& source : _authoredLayers) {
        source.AllowOnly({"states", "weight", "additive"});
        Layer layer = ReadLayer(ReadAs<Table<Value>>(source.At("states")));
        layer.weight = ReadAs(source, "weight", 1.0f);
        layer.isAdditive = ReadAs(source, "additive", false);
        _layers.push_back(std::move(layer));
    }
}

void AnimatorGraph::ReadParameters() {
    _parameters.clear();
    for (const auto& [name, first] : _authoredParameters) {
        Parameter& parameter = _parameters.emplace_back(Parameter{name});
        if (first == "trigger") {
            parameter.isTrigger = true;
        } else {
            // Everything is stored as a float, so true starts as 1 and false as 0, and a trigger
            // keeps its default 0.
            parameter.value = first.IsBool() ? static_cast<float>(first.AsBool()) : first.AsFloat();
        }
    }
}

AnimatorGraph::Layer AnimatorGraph::ReadLayer(const Table<Value>& states) {
    if (states.empty()) {
        throw DataError(fmt::format("{}: a layer needs a state", Label()));
    }

    // All names come first, since a way out may lead to a later state.
    Layer layer;
    for (const auto& entry : states) {
        layer.states.push_back({entry.first});
    }
    for (const auto& [name, source] : states) {
        // The layer passed in is still incomplete, so ReadState may use it only to find states by
        // name.
        layer.states[layer.FindState(name)] = ReadState(name, source, layer);
    }
    return layer;
}

AnimatorGraph::State AnimatorGraph::ReadState(const std::string& name, const Value& source,
                                              const Layer& layer) {
    State state{name};
    if (!source.IsMap()) {
        if (!source.IsNull()) {
            state.motions.push_back({0, ReadClip(source)});
        }
        return state;
    }

    source.AllowOnly({"clip", "blend", "clips", "speed", "speedBy", "exits", "next"});
    if (const Value* blend = source.Find("blend")) {
        state.blendParameter = ParameterNamed(blend->AsText(), *blend);
        for (const auto& [threshold, clip] : source.At("clips").Members()) {
            state.motions.push_back({ReadThreshold(threshold, clip), ReadClip(clip)});
        }
        // BlendOf walks the thresholds upward, and the authored keys are text, so their order need
        // not be numeric. Equal thresholds keep the order they were read in.
        std::ranges::stable_sort(state.motions, {}, &Motion::threshold);
    } else if (const Value* clip = source.Find("clip")) {
        state.motions.push_back({0, ReadClip(*clip)});
    }

    state.speed = ReadAs(source, "speed", 1.0f);
    if (const Value* speedBy = source.Find("speedBy")) {
        state.speedParameter = ParameterNamed(speedBy->AsText(), *speedBy);
    }

    for (const Value& exit : OneOrMany(source["exits"])) {
        state.exits.push_back(ReadExit(exit, layer));
    }
    if (const Value* next = source.Find("next")) {
        // Comes after the authored exits, and TakeExit takes the first that holds, so this one
        // applies only when none of them does. It has no conditions and waits for phase 1, one
        // full play of the state.
        state.exits.push_back({.to = StateNamed(layer, *next), .after = 1, .fade = defaultFade});
    }
    return state;
}

AnimatorGraph::Exit AnimatorGraph::ReadExit(const Value& source, const Layer& layer) const {
    source.AllowOnly({"to", "when", "after", "fade"});

    Exit exit{StateNamed(layer, source.At("to"))};
    exit.after = ReadAs(source, "after", 0.0f);
    exit.fade = ReadAs(source, "fade", defaultFade);
    for (const Value& condition : OneOrMany(source["when"])) {
        exit.conditions.push_back(ReadCondition(condition));
    }
    return exit;
}

AnimatorGraph::Condition AnimatorGraph::ReadCondition(const Value& source) const {
    using Test = Condition::Test;
    constexpr std::string_view negation = "not ";
    const std::string_view written = source.AsText();

    // Comparisons are looked for first: 'speed>2' gives parameter 'speed', Above and 2. Further
    // down, 'not grounded' gives IsClear for 'grounded', and a bare name gives IsSet.
    if (const std::size_t sign = written.find_first_of("<>"); sign != std::string_view::npos) {
        return {ParameterNamed(text::Trim(written.substr(0, sign)), source),
                written[sign] == '>' ? Test::Above : Test::Below,
                ReadThreshold(written.substr(sign + 1), source)};
    }
    if (written.starts_with(negation)) {
        return {ParameterNamed(written.substr(negation.size()), source), Test::IsClear};
    }
    return {ParameterNamed(written, source), Test::IsSet};
}

int AnimatorGraph::ReadClip(const Value& source) {
    const auto clip = ReadAs<Ref<AnimationClip>>(source);
    if (!clip) {
        source.Fail("expected a clip");
    }

    // The index is taken before the clip is added: with two clips known, a third gets 2, and a
    // repeated one gets its old index. MixInto hands these numbers to the rig, which must have
    // bound the clips in this order.
    const auto index = std::ranges::find(_clips, clip) - _clips.begin();
    if (index == std::ssize(_clips)) {
        _clips.push_back(clip);
    }
    return static_cast<int>(index);
}

int AnimatorGraph::ParameterNamed(std::string_view name, const Value& where) const {
    const int parameter = IndexOfName(_parameters, name);
    if (parameter == none) {
        where.Fail(fmt::format("there is no parameter '{}'", name));
    }
    return parameter;
}

} // namespace engine
