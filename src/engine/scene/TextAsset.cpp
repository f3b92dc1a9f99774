/*
 * Describes a text asset by one field, "text", bound to its string.
 */
#include "engine/scene/TextAsset.h"

namespace engine {

SKERRY_REGISTER(TextAsset);

void TextAsset::Describe(Type<TextAsset>& type) {
    type.Field("text", &TextAsset::text);
}

} // namespace engine
