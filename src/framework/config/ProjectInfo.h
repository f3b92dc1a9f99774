/*
 * Holds titled notes, each with a list of pictures and their descriptions, as an asset filled from
 * content.
 */
#pragma once

#include "engine/graphics/Sprite.h"
#include "framework/Prelude.h"

#include <string>
#include <vector>

namespace Nerith::Core {

/// Illustrated notes for the people who work on the game.
class ProjectInfo final : public Asset {
public:
    struct ScreenClass {
        static void Describe(Type<ScreenClass>& type);

        std::string description;
        Ref<Sprite> image;
    };

    struct InfoData {
        static void Describe(Type<InfoData>& type);

        std::string title;
        // The parentheses ask for one default screen, so a new note starts with a blank one.
        std::vector<ScreenClass> screens = std::vector<ScreenClass>(1);
    };

    static void Describe(Type<ProjectInfo>& type);

    std::vector<InfoData> info;
};

} // namespace Nerith::Core
