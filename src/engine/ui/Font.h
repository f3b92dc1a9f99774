#pragma once

#include "engine/scene/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Typeface;

/// A typeface with its fallbacks, from content/fonts/.
class Font final : public Asset {
public:
    static void Describe(Type<Font>& type);

    /// The font of a label that names none.
    static Ref<Font> Default();

    Font();
    ~Font() override;

    /// Opens the files at first use. Throws `DataError` when none of them can be read.
    Typeface& GetTypeface() const;

    /// How far the glyphs are grown on each side, as a share of their size.
    float Weight() const { return _weight; }

private:
    std::vector<std::string> _files; ///< A character comes from the first that has it.
    float _weight = 0;
    mutable std::unique_ptr<Typeface> _typeface;
};

} // namespace engine
