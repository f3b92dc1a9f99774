/*
 * Splits text assets into lists of lines on creation and answers requests with random entries from
 * them. Names are removed from their list as they are drawn, so those lists shrink until they give
 * empty strings. Hobbies and countries are only read and can repeat. The lists are filled in
 * OnCreate, so a request made earlier finds the text-based ones empty.
 */
#include "framework/population/NamesDatabase.h"

#include <sstream>

namespace Nerith::Core {
namespace {

std::vector<std::string> EntriesOf(Ref<TextAsset> asset) {
    std::vector<std::string> entries;
    // The added newline makes an ending line break count as one more, empty entry: "Ann\nBob"
    // gives two entries, "Ann\nBob\n" three. A missing asset gives none.
    std::istringstream lines(asset ? asset->text + '\n' : "");
    for (std::string line; std::getline(lines, line);) {
        entries.push_back(line);
    }
    return entries;
}

template <class T>
int RandomIndexOf(const std::vector<T>& list) {
    // Needs a list that is not empty; both callers check that first.
    return Random::Shared().Range(0, static_cast<int>(list.size()));
}

template <class T>
T PickFrom(const std::vector<T>& list) {
    return list.empty() ? T() : list[RandomIndexOf(list)];
}

std::string TakeFrom(std::vector<std::string>& list) {
    // A caller cannot tell a used-up list from a drawn blank line, as both give an empty string.
    if (list.empty()) {
        return {};
    }

    const auto drawn = list.begin() + RandomIndexOf(list);
    std::string entry = std::move(*drawn);
    // Only the drawn line goes, so a name that stands on two lines can come up twice.
    list.erase(drawn);
    return entry;
}

} // namespace

SKERRY_REGISTER(NamesDatabase);

void NamesDatabase::Describe(Type<NamesDatabase>& type) {
    type.Field("femaleNamesAsset", &NamesDatabase::femaleNamesAsset);
    type.Field("maleNamesAsset", &NamesDatabase::maleNamesAsset);
    type.Field("lastNamesAsset", &NamesDatabase::lastNamesAsset);
    type.Field("hobbies", &NamesDatabase::hobbies);
    type.Field("countries", &NamesDatabase::countries);
}

void NamesDatabase::OnCreate() {
    femaleNames = EntriesOf(femaleNamesAsset);
    maleNames = EntriesOf(maleNamesAsset);
    lastNames = EntriesOf(lastNamesAsset);
    hobbiesStrings = EntriesOf(hobbies);
}

std::string NamesDatabase::GetFemaleName() {
    return TakeFrom(femaleNames);
}

std::string NamesDatabase::GetMaleName() {
    return TakeFrom(maleNames);
}

std::string NamesDatabase::GetLastName() {
    return TakeFrom(lastNames);
}

std::string NamesDatabase::GetHobby() const {
    return PickFrom(hobbiesStrings);
}

Ref<Sprite> NamesDatabase::GetCountries() const {
    return PickFrom(countries);
}

std::vector<std::string> NamesDatabase::GetAllNames() const {
    // Works on a copy, so listing the names uses none of them up.
    std::vector<std::string> names = femaleNames;
    names.insert(names.end(), maleNames.begin(), maleNames.end());
    return names;
}

} // namespace Nerith::Core
