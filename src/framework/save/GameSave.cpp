#include "framework/save/GameSave.h"

#include "engine/platform/Preferences.h"
#include "engine/types/Record.h"

namespace Nerith::Core {
namespace {

/// Each copy holds a whole record, so only so many are kept.
constexpr int mostUnreadableCopies = 8;

/// "Unreadable Save Data_1", then "Unreadable Save Data_1 #2" and on.
std::string SideKey(const std::string& key, int number) {
    const std::string first = "Unreadable " + key;
    return number == 1 ? first : fmt::format("{} #{}", first, number);
}

/// Copies the text to the first side key that is free or holds it already.
void KeepAside(const std::string& key, const std::string& stored, std::string_view error) {
    for (int number = 1; number <= mostUnreadableCopies; ++number) {
        const std::string sideKey = SideKey(key, number);
        if (!Preferences::HasKey(sideKey) || Preferences::GetString(sideKey) == stored) {
            Preferences::SetString(sideKey, stored);
            Log::Warning("'{}' cannot be read, and is kept as '{}': {}", key, sideKey, error);
            return;
        }
    }
    Log::Warning("'{}' cannot be read, and is not kept, since {} unreadable copies of it are: {}",
                 key, mostUnreadableCopies, error);
}

} // namespace

void GameSave::JsonSaveData::Describe(Type<JsonSaveData>& type) {
    type.Field("key", &JsonSaveData::key);
    type.Field("data", &JsonSaveData::data);
    type.Field("addedRuntime", &JsonSaveData::addedRuntime);
}

void GameSave::Describe(Type<GameSave>& type) {
    type.Field("saveStage", &GameSave::saveStage);
    type.Field("newSave", &GameSave::newSave);
    type.Field("saveDatas", &GameSave::saveDatas);
}

std::string GameSave::KeyFor(int stageID) {
    return fmt::format("Save Data_{}", stageID);
}

GameSave GameSave::Read(int stageID) {
    const std::string key = KeyFor(stageID);
    const std::string stored = Preferences::GetString(key);

    if (!stored.empty()) {
        try {
            return FromJson<GameSave>(stored);
        } catch (const DataError& error) {
            KeepAside(key, stored, error.what());
        }
    }
    return {.saveStage = stageID, .newSave = true};
}

void GameSave::Write(int stageID) const {
    Preferences::SetString(KeyFor(stageID), ToJson(*this));
}

GameSave::JsonSaveData* GameSave::Find(std::string_view key) {
    const auto found = std::ranges::find(saveDatas, key, &JsonSaveData::key);
    return found != saveDatas.end() ? &*found : nullptr;
}

} // namespace Nerith::Core
