#pragma once

#include "engine/scene/Asset.h"

namespace engine {

/// A piece of authored text, such as a list with an entry to a line.
class TextAsset final : public Asset {
public:
    static void Describe(Type<TextAsset>& type);

    std::string text;
};

} // namespace engine
