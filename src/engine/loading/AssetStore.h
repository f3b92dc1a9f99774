#pragma once

#include "engine/scene/Asset.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Owns every asset. Paths here start at content/, so they include the type's folder.
class AssetStore {
public:
    static bool Exists(std::string_view path);

    /// The paths of the assets in one file.
    static std::vector<std::string> PathsIn(std::string_view file);

    /// Fails at `where` when there is no such asset, or it is of another type.
    Asset& Load(std::string_view path, const TypeInfo& expected, const Value& where = {});

    /// An asset written out in a field. One in a scene or template is read once, and then shared.
    Asset& ReadInline(const Value& value, const TypeInfo& expected, bool isInTree);

    Asset& Create(const TypeInfo& type, Ref<Object> owner);
    Asset& Copy(const Asset& original, Ref<Object> owner);
    void Release(Asset& asset);

    /// Frees released assets, and a few of those whose owners are gone.
    void FreeUnowned();
    /// Frees every released asset and every one whose owner is gone, at once: after a scene has
    /// been destroyed, before the next one makes its own.
    void FreeAllUnowned();
    void DisableAll();
    void FreeAll();

private:
    struct Entry {
        std::unique_ptr<Asset> asset;
        ObjectId owner; ///< Empty for an asset that lives as long as the app.
    };

    Asset& Make(const TypeInfo& type, Ref<Object> owner);
    Asset& Read(std::string_view path, const Value& value, const TypeInfo& type);
    void FreeUnowned(std::size_t entriesToCheck);

    std::vector<Entry> _entries;
    std::size_t _nextToCheck = 0;
    std::map<std::string, Ref<Asset>, std::less<>> _byPath;
    std::unordered_map<const Value*, Ref<Asset>> _inline;
};

} // namespace engine
