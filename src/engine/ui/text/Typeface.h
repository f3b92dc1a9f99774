#pragma once

#include "engine/ui/vector/VectorPath.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// The shape of a character, for a font size of 1, with y up from the baseline.
struct Glyph {
    VectorPath outline;
    float advance = 0;
    bool isReplacement = false; ///< No file has the character, so this is a mark in its place.
};

/// Font files, as the source of glyphs. Those after the first are opened when they are needed.
class Typeface {
public:
    /// Throws `DataError` when none of the files can be read.
    explicit Typeface(std::vector<std::string> files);
    ~Typeface();

    /// The glyph lasts as long as the typeface.
    const Glyph& GlyphFor(char32_t character);

private:
    class Files;

    Glyph Load(char32_t character);

    std::unique_ptr<Files> _files;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

} // namespace engine
