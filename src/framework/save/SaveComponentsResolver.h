#pragma once

#include "framework/save/GameSave.h"
#include "framework/save/ISaveComponent.h"
#include "framework/stages/ILevelLoader.h"

#include <optional>

namespace Nerith::Core {

/// Keeps a stage's progress: reads its record when the scene starts, and writes it at every save.
/// A stage that was not entered through the stage loader is neither read nor written.
///
/// Every saved component of the scene is listed under its node's path and its type, such as
/// "World/Island_1/Sawmill:ResourcesCargo". To rename or move such a node without losing what
/// players have stored, list the component under its old key in `resolvedComponents`.
class SaveComponentsResolver final : public Component {
public:
    struct ResolvedSaveComponent {
        static void Describe(Type<ResolvedSaveComponent>& type);

        std::string uniqueKey;
        Ref<ISaveComponent> savedComponent;
        bool addedRuntime = false;
        bool wasFound = false; ///< Listed by its path, having been found in the scene.
    };

    static void Describe(Type<SaveComponentsResolver>& type);

    bool IsNewSave() const { return !currentSave || currentSave->newSave; }

    /// Lists a component that was made at run time, and loads its entry at once.
    void RegisterSaveComponent(const std::string& uniqueKey, Ref<ISaveComponent> saveObject);

    /// Only lists it, unless it is listed already.
    void RegisterSaveComponent(Ref<ISaveComponent> saveObject,
                               const std::optional<std::string>& customKey, bool runtime);

    /// Loads every entry but those of components made at run time.
    void LoadDataToComponents();
    void LoadDataToComponent(const std::string& key);
    void SaveData();

    /// Reads an entry as a described record; nothing when there is no such entry.
    template <class T>
    std::optional<T> GetSaveData(std::string_view key) {
        const GameSave::JsonSaveData* entry = currentSave ? currentSave->Find(key) : nullptr;
        return entry != nullptr ? std::optional(FromJson<T>(entry->data)) : std::nullopt;
    }

    template <class T>
    void SetSaveData(const std::string& key, const T& value) {
        SetSaveText(key, ToJson(value));
    }

    /// Lists the scene's saved components that are not listed yet. The creation step does this.
    void ResolveAndRegisterComponents();

    /// Unlists them again.
    void ClearResolvedData();

    /// Unlists the components that are gone or not saveable.
    void ClearNullComponents();

    bool resolveInactiveComponents = true;
    std::vector<ResolvedSaveComponent> resolvedComponents;
    std::optional<GameSave> currentSave;

    /// Writes the record as it was read, not as the components are now.
    bool overrideSaves = false;

private:
    void OnCreate() override;

    const ResolvedSaveComponent* FindListed(std::string_view key) const;
    bool IsListed(Ref<ISaveComponent> component) const;
    std::string FreeKeyFor(const Component& component) const;

    /// Gives what went wrong, if anything did.
    std::optional<std::string> TryLoad(GameSave::JsonSaveData entry) const;
    std::vector<GameSave::JsonSaveData> CollectEntries();
    void SetSaveText(const std::string& key, std::string data);

    Ref<ILevelInfo> _levelInfo;
};

} // namespace Nerith::Core
