/*
 * Reads and writes a recipe's random ranges, and holds the default curve of a particle's size over
 * its life.
 */
#include "engine/particles/ParticleRecipe.h"

namespace engine {

RandomRange RandomRange::FromValue(const Value& value) {
    if (value.IsNumber()) {
        return {value.AsFloat(), value.AsFloat()};
    }
    if (!value.IsList() || value.Size() != 2) {
        value.Fail("expected a number, or [min, max]");
    }
    return {value.Items()[0].AsFloat(), value.Items()[1].AsFloat()};
}

Value RandomRange::ToValue() const {
    return Value::List({min, max});
}

// Starts at 0.3 of full size, is full at 15% of the lifetime, 0.9 at 55%, and nothing at the end.
AnimationCurve ParticleRecipe::PopAndShrink() {
    return AnimationCurve(
        {{0, 0.3f, 0, 8}, {0.15f, 1}, {0.55f, 0.9f, -0.6f, -0.6f}, {1, 0, -3, 0}});
}

} // namespace engine
