#pragma once

#include "engine/animation/AnimationClip.h"

#include <string>
#include <vector>

namespace engine {

/// Which clips an animator plays, and when: parameters, and layers of states with ways between
/// them. From content/animators; see docs/animation.md.
class AnimatorGraph final : public Asset {
public:
    static constexpr int none = -1;

    struct Parameter {
        std::string name;
        float value = 0; ///< A bool or a trigger is 0 or 1.
        bool isTrigger = false;
    };

    struct Condition {
        enum class Test { IsSet, IsClear, Above, Below };

        int parameter = 0;
        Test test = Test::IsSet;
        float threshold = 0;
    };

    struct Exit {
        int to = 0;
        std::vector<Condition> conditions;
        float after = 0; ///< The phase that the state must have reached.
        float fade = 0;  ///< In seconds.
    };

    /// A clip, and the value of its state's blend parameter at which it plays alone.
    struct Motion {
        float threshold = 0;
        int clip = 0; ///< Into `Clips`.
    };

    struct State {
        std::string name;
        std::vector<Motion> motions; ///< By ascending threshold; empty for a state of rest.
        int blendParameter = none;
        float speed = 1;
        int speedParameter = none;
        std::vector<Exit> exits;
    };

    struct Layer {
        std::vector<State> states; ///< It starts in the first.
        float weight = 1;
        bool isAdditive = false;

        int FindState(std::string_view name) const;
    };

    static void Describe(Type<AnimatorGraph>& type);

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<Layer>& Layers() const { return _layers; }

    /// Every clip once, in the order they are first named.
    const std::vector<Ref<AnimationClip>>& Clips() const { return _clips; }

private:
    void OnEnable() override;
    void ReadParameters();
    Layer ReadLayer(const Table<Value>& states);
    State ReadState(const std::string& name, const Value& source, const Layer& layer);
    Exit ReadExit(const Value& source, const Layer& layer) const;
    Condition ReadCondition(const Value& source) const;
    int ReadClip(const Value& source);
    int ParameterNamed(std::string_view name, const Value& where) const;

    Table<Value> _authoredParameters;
    Table<Value> _authoredStates;
    std::vector<Value> _authoredLayers;

    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
    std::vector<Ref<AnimationClip>> _clips;
};

} // namespace engine
