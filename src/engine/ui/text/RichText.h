#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct StyledCharacter {
    char32_t character = 0;
    std::optional<Color> color; ///< Nothing for the label's own.
};

/// Replaces `characters` by those of `text`. With `readsTags`, `<color=…>` and `</color>` pairs,
/// which may nest, become colours; a tag that makes no sense is left as it is.
void ReadRichText(std::string_view text, bool readsTags, std::vector<StyledCharacter>& characters);

} // namespace engine
