#include "engine/ui/text/Typeface.h"

#include "engine/base/Log.h"
#include "engine/base/Unicode.h"
#include "engine/base/Value.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace engine {
namespace {

Vector2 ToPoint(const FT_Vector* point) {
    return {point->x, point->y};
}

VectorPath ReadOutline(FT_Outline& outline) {
    using Point = const FT_Vector*;
    // FreeType calls these for the pieces of the outline in order; returning 0 tells it to go on.
    const FT_Outline_Funcs steps{
        .move_to =
            [](Point to, void* path) {
                static_cast<VectorPath*>(path)->MoveTo(ToPoint(to));
                return 0;
            },
        .line_to =
            [](Point to, void* path) {
                static_cast<VectorPath*>(path)->LineTo(ToPoint(to));
                return 0;
            },
        .conic_to =
            [](Point control, Point to, void* path) {
                static_cast<VectorPath*>(path)->QuadraticTo(ToPoint(control), ToPoint(to));
                return 0;
            },
        .cubic_to =
            [](Point first, Point second, Point to, void* path) {
                static_cast<VectorPath*>(path)->CubicTo(ToPoint(first), ToPoint(second),
                                                        ToPoint(to));
                return 0;
            },
    };

    VectorPath path;
    FT_Outline_Decompose(&outline, &steps, &path);
    return path;
}

} // namespace

class Typeface::Files {
public:
    explicit Files(std::vector<std::string> paths) : _paths(std::move(paths)) {
        FT_Init_FreeType(&_library);
    }

    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    // Closing the library frees its faces too, so a copy of this object would free them twice.
    ~Files() { FT_Done_FreeType(_library); }

    /// Opens the next file that can be read; false when there is none left.
    bool OpenAnother() {
        while (_tried < _paths.size()) {
            // The count moves on before the file is opened, so one that cannot be read is not
            // tried again.
            const std::string& path = _paths[_tried++];
            FT_Face face = nullptr;
            if (FT_New_Face(_library, path.c_str(), 0, &face) == 0) {
                _faces.push_back(face);
                return true;
            }
            Log::Warning("Cannot read the font {}", path);
        }
        return false;
    }

    std::optional<Glyph> Find(char32_t character) {
        // OpenAnother adds exactly one face when it succeeds, so `_faces[next]` exists. A
        // character that no file has makes this open all that are left.
        for (std::size_t next = 0; next < _faces.size() || OpenAnother(); ++next) {
            FT_Face face = _faces[next];
            const FT_UInt index = FT_Get_Char_Index(face, character);
            // Index 0 is FreeType's sign that the face lacks the character. Without scaling,
            // lengths come in font units: with 2048 to the em, an advance of 1024 becomes 0.5.
            if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) {
                continue;
            }

            const float unit = 1.0f / static_cast<float>(face->units_per_EM);
            const Matrix4 toUnitSize = ComposeMatrix({}, {}, Vector3(unit));
            // The outline is copied out here because the face has one glyph slot, which the next
            // load overwrites.
            return Glyph{ReadOutline(face->glyph->outline).Transformed(toUnitSize),
                         static_cast<float>(face->glyph->advance.x) * unit};
        }
        return std::nullopt;
    }

private:
    std::vector<std::string> _paths;
    std::size_t _tried = 0;
    FT_Library _library = nullptr;
    std::vector<FT_Face> _faces; ///< Freed with the library.
};

Typeface::Typeface(std::vector<std::string> files)
    : _files(std::make_unique<Files>(std::move(files))) {
    if (!_files->OpenAnother()) {
        throw DataError("none of the font's files can be read");
    }
}

// Defined here, where Files is complete, as the unique_ptr needs that to delete it.
Typeface::~Typeface() = default;

const Glyph& Typeface::GlyphFor(char32_t character) {
    const auto found = _glyphs.find(character);
    // References to the elements of an unordered_map survive rehashing, and nothing is erased,
    // which is what lets callers hold on to a glyph.
    return found != _glyphs.end() ? found->second
                                  : _glyphs.emplace(character, Load(character)).first->second;
}

Glyph Typeface::Load(char32_t character) {
    for (const char32_t candidate : {character, text::replacementMark, U'?'}) {
        if (std::optional<Glyph> glyph = _files->Find(candidate)) {
            // A question mark that was asked for and found is no replacement, but one found in
            // place of another character is.
            glyph->isReplacement = candidate != character || character == text::replacementMark;
            return *std::move(glyph);
        }
    }
    return {.isReplacement = true};
}

} // namespace engine
