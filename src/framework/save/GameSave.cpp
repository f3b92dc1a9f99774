#include "framework/save/GameSave.h"

#include "engine/platform/Preferences.h"
#include "engine/types/Record.h"

namespace Nerith::Core {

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
            const std::string sideKey = "Unreadable " + key;
            Preferences::SetString(sideKey, stored);
            Log::Warning("'{}' cannot be read, and is kept as '{}': {}", key, sideKey,
                         error.what());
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
