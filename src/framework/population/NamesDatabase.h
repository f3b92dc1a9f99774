#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/TextAsset.h"
#include "framework/Prelude.h"

namespace Nerith::Core {

/// Names, hobbies and flags for made-up people, drawn at random. An empty list gives nothing.
class NamesDatabase final : public Component {
public:
    static void Describe(Type<NamesDatabase>& type);

    /// No name is given twice.
    std::string GetFemaleName();
    std::string GetMaleName();
    std::string GetLastName();

    std::string GetHobby() const;
    Ref<Sprite> GetCountries() const;

    /// The first names that are left, the female ones first.
    std::vector<std::string> GetAllNames() const;

    /// Each has an entry to a line. Empty lines count, a last one too.
    Ref<TextAsset> femaleNamesAsset;
    Ref<TextAsset> maleNamesAsset;
    Ref<TextAsset> lastNamesAsset;
    Ref<TextAsset> hobbies;
    std::vector<Ref<Sprite>> countries;

private:
    void OnCreate() override;

    std::vector<std::string> femaleNames;
    std::vector<std::string> maleNames;
    std::vector<std::string> lastNames;
    std::vector<std::string> hobbiesStrings;
};

} // namespace Nerith::Core
