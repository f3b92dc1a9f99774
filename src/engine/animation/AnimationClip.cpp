/*
 * Turns keyframes into a table of evenly spaced samples, so that playing a clip evaluates no
 * curves. When the asset is enabled, ReadTracks makes a track and a curve for each animated value,
 * in the same order, and samples them all, and ReadCues then lists the events. FramesAt finds the
 * two rows around a phase and how far it lies between them. Times in keys and cues are phases,
 * fractions of the clip's length.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/base/AnimationCurve.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

#include <array>

namespace engine {

SKERRY_REGISTER(AnimationClip);

namespace {

// A clip of 1 second gets 60 intervals. One of 0.25 seconds would get 15 and is raised to 32, and
// one of 10 seconds would get 600 and is held at 512.
constexpr float samplesPerSecond = 60;
constexpr int fewestIntervals = 32;
constexpr int mostIntervals = 512;

/// In the order of `AnimationClip::Property`.
constexpr std::array<std::string_view, 10> propertyNames{
    "x", "y", "z", "pitch", "yaw", "roll", "scaleX", "scaleY", "scaleZ", "active"};

float ReadPhase(const std::string& key, const Value& where) {
    const std::optional<float> phase = text::ParseFloat(key);
    if (!phase || *phase < 0 || *phase > 1) {
        where.Fail(fmt::format("expected a phase from 0 to 1, not '{}'", key));
    }
    return *phase;
}

/// Pairs of phase and value, from a constant, evenly spaced values, or values by phase.
std::vector<Vector2> ReadKeyframes(const Value& source, bool loops) {
    std::vector<Vector2> keys;
    if (source.IsMap()) {
        for (const Value::Member& member : source.Members()) {
            keys.emplace_back(ReadPhase(member.key, member.value), member.value.AsFloat());
        }
    } else if (source.IsList()) {
        // A loop needs a span for the way back to its first value. Four values lie at 0, 0.25, 0.5
        // and 0.75 in a loop, but at 0, 1/3, 2/3 and 1 otherwise. The lower bound of 1 below keeps
        // a single value from dividing by 0.
        const auto spans = static_cast<float>(loops ? source.Size() : source.Size() - 1);
        for (const Value& item : source.Items()) {
            keys.emplace_back(static_cast<float>(keys.size()) / std::max(spans, 1.0f),
                              item.AsFloat());
        }
    } else {
        keys.emplace_back(0, source.AsFloat());
    }

    // Two keys may share a phase; only a step backwards fails.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, [](Vector2 key) { return key.x; })) {
        source.Fail("expected one key or more, by ascending phase");
    }
    return keys;
}

/// A loop with no key at its end runs smoothly into its own beginning.
AnimationCurve ReadTrackCurve(const Value& source, bool loops) {
    const std::vector<Vector2> keys = ReadKeyframes(source, loops);
    // The keys are repeated for two laps on either side, so that the curve has neighbours beyond 0
    // and 1. Keys at 0 and 0.5 then run from -2 to 2.5. A key at 1 closes the loop itself, and
    // nothing is repeated.
    const int laps = loops && keys.back().x < 1 ? 2 : 0;

    Value points = Value::List();
    for (int lap = -laps; lap <= laps; ++lap) {
        for (const Vector2& key : keys) {
            points.Append(Value::List({key.x + static_cast<float>(lap), key.y}));
        }
    }
    return AnimationCurve::FromValue(points);
}

bool HasNumberMember(const TypeInfo& type, std::string_view member) {
    // An operation with one parameter goes before a field of the same name, even if its parameter
    // is not a float.
    if (const OperationInfo* operation = type.FindOperation(member, 1)) {
        return operation->parameters.front() == typeid(float);
    }
    const FieldInfo* field = type.FindField(member);
    // The address of the value operations tells the field's type, so only a plain float passes.
    return field != nullptr && field->ops == &detail::valueOps<float>;
}

} // namespace

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Folder("animations");
    type.Field("length", &AnimationClip::_length);
    type.Field("loop", &AnimationClip::_loop);
    type.Field("nodes", &AnimationClip::_nodes);
    type.Field("events", &AnimationClip::_events);
}

AnimationClip::Frames AnimationClip::FramesAt(double phase) const {
    // Rounding down also wraps negative phases: -0.25 becomes 0.75. A loop at exactly 1 is back at
    // 0, while other clips stay on their last row.
    const double within = _loop ? phase - std::floor(phase) : Clamp(phase, 0, 1);
    const float position = static_cast<float>(within) * static_cast<float>(_intervals);
    // With 60 intervals, phase 0.51 is position 30.6: rows 30 and 31, with a blend of 0.6. Phase 1
    // would start at the last row and have none after it, so it takes the last interval with a
    // blend of 1.
    const int interval = std::min(static_cast<int>(position), _intervals - 1);

    const float* row = _samples.data() + interval * _tracks.size();
    return {row, row + _tracks.size(), position - static_cast<float>(interval)};
}

void AnimationClip::OnEnable() {
    // Phases come from dividing seconds by the length, so 0 cannot be let through.
    if (_length <= 0) {
        throw DataError(fmt::format("{}: a clip's length must be above 0", Label()));
    }
    ReadTracks();
    ReadCues();
}

void AnimationClip::ReadTracks() {
    _tracks.clear();
    std::vector<AnimationCurve> curves;
    for (const auto& [node, properties] : _nodes) {
        for (const auto& [property, keys] : properties) {
            AddTracks(node, property, keys);
            // AddTracks may add one track or three, and resize fills just the new places, so
            // curves[i] always belongs to _tracks[i]. A "scale" gets three copies of its curve.
            curves.resize(_tracks.size(), ReadTrackCurve(keys, _loop));
        }
    }

    _intervals = Clamp(CeilToInt(_length * samplesPerSecond), fewestIntervals, mostIntervals);
    _samples.clear();
    // The end counts too, which makes one row more than there are intervals. Tracks go in the
    // inner loop because FramesAt expects each row in one piece.
    for (int moment = 0; moment <= _intervals; ++moment) {
        const float phase = static_cast<float>(moment) / static_cast<float>(_intervals);
        for (const AnimationCurve& curve : curves) {
            _samples.push_back(curve.Evaluate(phase));
        }
    }
}

void AnimationClip::AddTracks(const std::string& node, const std::string& property,
                              const Value& keys) {
    if (property == "scale") {
        for (const Property side : {Property::ScaleX, Property::ScaleY, Property::ScaleZ}) {
            _tracks.push_back({node, side});
        }
        return;
    }

    if (const auto named = std::ranges::find(propertyNames, property);
        named != propertyNames.end()) {
        _tracks.push_back({node, static_cast<Property>(named - propertyNames.begin())});
        return;
    }

    // Anything else must be a component type and its member, with one dot between them.
    const std::vector<std::string> pieces = text::Split(property, '.');
    const TypeInfo* owner = pieces.size() == 2 ? TypeRegistry::Find(pieces[0]) : nullptr;
    if (owner == nullptr || !HasNumberMember(*owner, pieces[1])) {
        keys.Fail(fmt::format("'{}' is not a number that a clip can change", property));
    }
    _tracks.push_back({node, Property::Member, owner, pieces[1]});
}

void AnimationClip::ReadCues() {
    _cues.clear();
    if (_events.IsNull()) {
        return;
    }
    for (const Value::Member& event : _events.Members()) {
        // Cues stay in the order in which they are read; nothing here demands ascending phases.
        _cues.push_back({ReadPhase(event.key, event.value), event.value.AsText()});
    }
}

} // namespace engine
