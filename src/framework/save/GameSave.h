#pragma once

#include "framework/Prelude.h"

#include <string>
#include <string_view>
#include <vector>

namespace Nerith::Core {

/// The stored record of one stage.
struct GameSave {
    struct JsonSaveData {
        static void Describe(Type<JsonSaveData>& type);

        std::string key;
        std::string data;
        bool addedRuntime = false;
    };

    static void Describe(Type<GameSave>& type);

    /// The preference that holds a stage's record.
    static std::string KeyFor(int stageID);

    /// The stored record, or a new one. Text that cannot be read is first copied to a side key,
    /// "Unreadable Save Data_1" and then, for later damage, "Unreadable Save Data_1 #2" and on, up
    /// to a bound.
    static GameSave Read(int stageID);
    void Write(int stageID) const;

    /// The first entry with this key, or null.
    JsonSaveData* Find(std::string_view key);

    int saveStage = 0;
    bool newSave = false; ///< Until the first save of a first visit.
    std::vector<JsonSaveData> saveDatas;
};

} // namespace Nerith::Core
