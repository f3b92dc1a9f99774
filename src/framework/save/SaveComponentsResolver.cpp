/*
 * Carries component state between a stage's stored record and its scene. On creation the scene's
 * components are listed under unique keys and the record is read into `currentSave`; its entries
 * wait there until `LoadDataToComponents` runs or a component registers under its key. Saving goes
 * the other way: the living components give their texts, which replace the record's entries before
 * it is written. Both directions match by key, so a component has to be listed before its entry
 * can load. Without a record, loading and saving do nothing.
 */
#include "framework/save/SaveComponentsResolver.h"

#include "framework/registry/DiNodeExternal.h"
#include "framework/user/User.h"

namespace Nerith::Core {

SKERRY_REGISTER(SaveComponentsResolver);

void SaveComponentsResolver::ResolvedSaveComponent::Describe(Type<ResolvedSaveComponent>& type) {
    // The two flags are not described, so a component listed by hand has both false: its entry
    // loads with the scene's, and `ClearResolvedData` leaves it listed.
    type.Field("uniqueKey", &ResolvedSaveComponent::uniqueKey).Required();
    type.Field("savedComponent", &ResolvedSaveComponent::savedComponent).Required();
}

void SaveComponentsResolver::Describe(Type<SaveComponentsResolver>& type) {
    type.Priority(-10);
    type.Field("resolveInactiveComponents", &SaveComponentsResolver::resolveInactiveComponents);
    type.Field("resolvedComponents", &SaveComponentsResolver::resolvedComponents);
    type.Field("overrideSaves", &SaveComponentsResolver::overrideSaves);
}

void SaveComponentsResolver::OnCreate() {
    ResolveAndRegisterComponents();

    _levelInfo = DiNodeExternal::Get<ILevelInfo>();
    // `SaveData` uses `_levelInfo` unchecked once there is a record, so the record is read and the
    // save event joined only when the level info is there.
    if (_levelInfo && _levelInfo->sceneValid()) {
        currentSave = GameSave::Read(_levelInfo->currentStageID());
        User::GetData()->onDataSaved.Add(this, &SaveComponentsResolver::SaveData);
    }
}

// The list

void SaveComponentsResolver::ResolveAndRegisterComponents() {
    const Search search = resolveInactiveComponents ? Search::IncludeInactive : Search::ActiveOnly;
    for (const Ref<ISaveComponent>& found : Scenes::FindAll<ISaveComponent>(search)) {
        if (!IsListed(found)) {
            resolvedComponents.push_back({.uniqueKey = FreeKeyFor(*found->GetComponent()),
                                          .savedComponent = found,
                                          .wasFound = true});
        }
    }
}

/// Siblings of one name and type are told apart by their order.
std::string SaveComponentsResolver::FreeKeyFor(const Component& component) const {
    const std::string stem = component.GetNode()->Path() + ":" + component.GetType().name;

    std::string key = stem;
    // With "A/B:Cargo" taken, the next sibling gets "A/B:Cargo#2", then "A/B:Cargo#3". A key whose
    // component is gone counts as free, as `FindListed` passes over it.
    for (int number = 2; FindListed(key) != nullptr; ++number) {
        key = fmt::format("{}#{}", stem, number);
    }
    return key;
}

void SaveComponentsResolver::RegisterSaveComponent(const std::string& uniqueKey,
                                                   Ref<ISaveComponent> saveObject) {
    // One that stood in the scene has been listed by its path, and is now known by this key.
    std::erase_if(resolvedComponents, [&](const ResolvedSaveComponent& listed) {
        // Without this the call below would find the component listed already and keep the path
        // key. One listed by hand is not removed, and so keeps its own key.
        return listed.wasFound && listed.savedComponent == saveObject;
    });

    RegisterSaveComponent(saveObject, uniqueKey, true);
    LoadDataToComponent(uniqueKey);
}

void SaveComponentsResolver::RegisterSaveComponent(Ref<ISaveComponent> saveObject,
                                                   const std::optional<std::string>& customKey,
                                                   bool runtime) {
    if (IsListed(saveObject)) {
        return;
    }
    // Without a custom key, the fifth component listed, named "Crate", becomes "Crate_4".
    const std::string key = customKey.value_or(
        fmt::format("{}_{}", saveObject->GetComponent()->Name(), resolvedComponents.size()));
    resolvedComponents.push_back({key, saveObject, runtime});
}

void SaveComponentsResolver::ClearNullComponents() {
    std::erase_if(resolvedComponents, [](const ResolvedSaveComponent& listed) {
        return !listed.savedComponent || !listed.savedComponent->IsSaveable();
    });
}

void SaveComponentsResolver::ClearResolvedData() {
    std::erase_if(resolvedComponents, std::mem_fn(&ResolvedSaveComponent::wasFound));
}

const SaveComponentsResolver::ResolvedSaveComponent*
SaveComponentsResolver::FindListed(std::string_view key) const {
    // The result points into `resolvedComponents`, so it holds only until that list changes.
    const auto found = std::ranges::find_if(resolvedComponents, [key](const auto& listed) {
        return listed.uniqueKey == key && listed.savedComponent;
    });
    return found != resolvedComponents.end() ? &*found : nullptr;
}

bool SaveComponentsResolver::IsListed(Ref<ISaveComponent> component) const {
    return std::ranges::any_of(resolvedComponents, [component](const auto& listed) {
        return listed.savedComponent == component;
    });
}

// Loading

void SaveComponentsResolver::LoadDataToComponents() {
    if (!currentSave) {
        return;
    }

    // A copy, since whatever a component does as it loads may change the record.
    for (const GameSave::JsonSaveData& entry : std::vector(currentSave->saveDatas)) {
        // Its component may not be made yet; `RegisterSaveComponent` loads the entry once it is.
        if (entry.addedRuntime) {
            continue;
        }
        if (const auto failure = TryLoad(entry)) {
            Log::Warning("Load object with ID {} failed:{}", entry.key, *failure);
        }
    }
}

void SaveComponentsResolver::LoadDataToComponent(const std::string& key) {
    const GameSave::JsonSaveData* entry = currentSave ? currentSave->Find(key) : nullptr;
    if (entry == nullptr) {
        return;
    }
    // The entry is passed by value, so the component may change the record while it loads without
    // pulling the text from under itself.
    if (const auto failure = TryLoad(*entry)) {
        Log::Warning("Load object with ID {} failed: {}", key, *failure);
    }
}

std::optional<std::string> SaveComponentsResolver::TryLoad(GameSave::JsonSaveData entry) const {
    const ResolvedSaveComponent* listed = FindListed(entry.key);
    if (listed == nullptr) {
        return "no component has this key";
    }

    try {
        // The reference is copied out of the list, since `Load` may register further components
        // and move the list's storage, leaving `listed` dangling. A component that is not saveable
        // is passed over without a warning.
        if (const Ref<ISaveComponent> component = listed->savedComponent; component->IsSaveable()) {
            component->Load(entry.data);
        }
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

// Saving

void SaveComponentsResolver::SaveData() {
    if (!currentSave) {
        return;
    }
    if (!overrideSaves) {
        // The entries are replaced as a whole: one whose component is no longer listed or living
        // drops out of the record.
        currentSave->saveDatas = CollectEntries();
    }
    currentSave->newSave = false;
    currentSave->Write(_levelInfo->currentStageID());
}

std::vector<GameSave::JsonSaveData> SaveComponentsResolver::CollectEntries() {
    // A copy is sorted, so the list keeps its own order and a component may register others from
    // within `Save`.
    std::vector<ResolvedSaveComponent> living = resolvedComponents;
    std::erase_if(living, [](const auto& listed) { return !listed.savedComponent; });
    // Being stable, the sort leaves components of equal order as they were listed. Loading follows
    // the order written here.
    std::ranges::stable_sort(living, {}, [](const ResolvedSaveComponent& listed) {
        return listed.savedComponent->GetSaveOrder();
    });

    std::vector<GameSave::JsonSaveData> entries;
    for (const ResolvedSaveComponent& listed : living) {
        // `Save` runs before anything is appended, so one that throws leaves no half-made entry.
        const bool isWritten = Guard(listed.savedComponent->GetComponent().Get(), [&] {
            entries.push_back(
                {listed.uniqueKey, listed.savedComponent->Save(), listed.addedRuntime});
        });

        // A fault in one component costs neither the others their entries, nor itself its last.
        if (const auto* last = isWritten ? nullptr : currentSave->Find(listed.uniqueKey)) {
            entries.push_back(*last);
        }
    }
    return entries;
}

void SaveComponentsResolver::SetSaveText(const std::string& key, std::string data) {
    if (!currentSave) {
        return;
    }
    if (GameSave::JsonSaveData* entry = currentSave->Find(key)) {
        entry->data = std::move(data);
    } else {
        // A new entry counts as not added at run time, while a changed one keeps its flag. Either
        // reaches storage only when the record is next written.
        currentSave->saveDatas.push_back({key, std::move(data)});
    }
}

} // namespace Nerith::Core
