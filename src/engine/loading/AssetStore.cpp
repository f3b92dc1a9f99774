/*
 * Finds assets in YAML files, creates them, and owns them until they are freed. Load looks in the
 * cache, locates the source, settles the type and calls Read, which fills in the fields and
 * enables the asset. Ending takes two steps: Release disables and retires an asset, and a later
 * sweep or FreeAll destroys it. The sweep also releases assets whose owner has died.
 */
#include "engine/loading/AssetStore.h"

#include "engine/scene/Content.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::size_t assetsCheckedInFrame = 32;
constexpr int longestLikeChain = 16;

/// Where an asset is written. `file` is the top of that file, which for a bundle holds several.
struct AssetSource {
    const Value* fields = nullptr;
    const Value* file = nullptr;
};

const Value* ReadFileIfThere(std::string_view path) {
    const std::string file = fmt::format("{}.yaml", path);
    return Content::Exists(file) ? &Content::ReadYaml(file) : nullptr;
}

// An asset has its own file or is an entry in a bundle. For "items/swords/iron" it tries
// items/swords/iron.yaml first, then the key "iron" under "assets" in items/swords.yaml. A file
// that has "assets" is itself a bundle, not an asset.
AssetSource LocateAsset(std::string_view path) {
    const Value* own = ReadFileIfThere(path);
    if (own != nullptr && own->Find("assets") == nullptr) {
        return {own, own};
    }

    const std::size_t slash = path.rfind('/');
    const Value* bundle = ReadFileIfThere(path.substr(0, slash));
    return {bundle != nullptr ? (*bundle)["assets"].Find(path.substr(slash + 1)) : nullptr, bundle};
}

/// The asset that this one starts from, if it names one.
AssetSource LocateLike(const Value& fields, std::string_view folder, int depth) {
    const Value* like = fields.Find("like");
    if (like == nullptr) {
        return {};
    }
    const AssetSource source = LocateAsset(fmt::format("{}/{}", folder, like->AsText()));
    // The limit on depth turns a loop of assets that start from each other into an error instead
    // of endless recursion.
    if (source.fields == nullptr || depth > longestLikeChain) {
        like->Fail(fmt::format("'{}' is no asset to start from", like->AsText()));
    }
    return source;
}

/// The type that claims a folder for itself; null when none does, or several.
const TypeInfo* TypeOfFolder(std::string_view folder) {
    std::vector<const TypeInfo*> claims;
    for (const TypeInfo* type : TypeRegistry::All()) {
        // A type that merely inherits its folder makes no claim, so a base and its subtypes do not
        // compete for it.
        const bool inheritsFolder = type->base != nullptr && type->base->folder == folder;
        if (type->isAsset && type->folder == folder && !inheritsFolder) {
            claims.push_back(type);
        }
    }
    return claims.size() == 1 && folder != TypeInfo().folder ? claims.front() : nullptr;
}

/// The type that an asset names, or takes from its bundle or from the asset it is like.
const TypeInfo* TypeNamedBy(const AssetSource& source, std::string_view folder, int depth = 0) {
    // The asset's own "type" goes before that of its bundle, and both go before the one it is
    // like.
    for (const Value* holder : {source.fields, source.file}) {
        if (const Value* name = holder->Find("type")) {
            const TypeInfo* type = TypeRegistry::Find(name->AsText());
            if (type == nullptr || !type->isAsset) {
                name->Fail(fmt::format("there is no asset type '{}'", name->AsText()));
            }
            return type;
        }
    }
    const AssetSource like = LocateLike(*source.fields, folder, depth);
    return like.fields != nullptr ? TypeNamedBy(like, folder, depth + 1) : nullptr;
}

// The furthest ancestor is read first, so nearer fields win: if a is like b and b is like c, the
// order is c, b, a.
void ReadAssetFields(const Value& fields, const TypeInfo& type, void* asset, int depth = 0) {
    if (const AssetSource like = LocateLike(fields, type.folder, depth); like.fields != nullptr) {
        ReadAssetFields(*like.fields, type, asset, depth + 1);
    }
    type.Read(fields, asset, {}, {"type", "like"});
}

void CheckAssetType(const TypeInfo& type, const TypeInfo& expected, const Value& where) {
    // Expecting a plain Asset accepts every type.
    if (&expected != &TypeOf<Asset>() && !type.Is(expected)) {
        where.Fail(fmt::format("expected a {}; got a {}", expected.name, type.name));
    }
}

} // namespace

bool AssetStore::Exists(std::string_view path) {
    return LocateAsset(path).fields != nullptr;
}

// For "items/swords.yaml" with an entry "iron" this gives "items/swords/iron"; a file that is no
// bundle gives just "items/swords".
std::vector<std::string> AssetStore::PathsIn(std::string_view file) {
    const std::string stem(file.substr(0, file.rfind('.')));
    const Value* bundle = Content::ReadYaml(file).Find("assets");
    if (bundle == nullptr) {
        return {stem};
    }

    std::vector<std::string> paths;
    for (const Value::Member& member : bundle->Members()) {
        paths.push_back(stem + "/" + member.key);
    }
    return paths;
}

Asset& AssetStore::Load(std::string_view path, const TypeInfo& expected, const Value& where) {
    // An entry whose reference is no longer good is passed over, and the asset is read anew. The
    // type is checked even on a hit, as callers may expect different ones.
    if (const auto found = _byPath.find(path); found != _byPath.end() && found->second) {
        CheckAssetType(found->second->GetType(), expected, where);
        return *found->second;
    }

    const AssetSource source = LocateAsset(path);
    if (source.fields == nullptr) {
        where.Fail(fmt::format("there is no {} at content/{}", expected.name, path));
    }

    // The folder is what stands before the first slash, however deep the path goes.
    const std::string_view folder = path.substr(0, path.find('/'));
    const TypeInfo* type = TypeNamedBy(source, folder);
    type = type != nullptr ? type : TypeOfFolder(folder);
    if (type == nullptr) {
        source.fields->Fail("this asset has to say its 'type'");
    }

    CheckAssetType(*type, expected, where);
    return Read(path, *source.fields, *type);
}

Asset& AssetStore::ReadInline(const Value& value, const TypeInfo& expected, bool isInTree) {
    // Inline assets are known by the address of their value, so a second read of the same value
    // gives the same asset. Only values in the tree are remembered, since that requires an address
    // that lasts.
    if (const auto found = _inline.find(&value); found != _inline.end() && found->second) {
        return *found->second;
    }

    const TypeInfo* named = TypeNamedBy({&value, &value}, expected.folder);
    const TypeInfo& type = named != nullptr ? *named : expected;
    CheckAssetType(type, expected, value);

    Asset& asset = Read("", value, type);
    if (isInTree) {
        _inline[&value] = &asset;
    }
    return asset;
}

Asset& AssetStore::Read(std::string_view path, const Value& value, const TypeInfo& type) {
    if (type.create == nullptr) {
        value.Fail(fmt::format("{} is abstract: say which 'type' this is", type.name));
    }

    // It is listed before it is read, since its fields may lead back to it.
    Asset& asset = Make(type, {});
    asset._path = path;
    asset._name = path.substr(path.rfind('/') + 1);
    if (!path.empty()) {
        _byPath[asset._path] = &asset;
    }

    try {
        // The cast gives the start of the complete object, which may differ from the address of
        // its Asset part.
        ReadAssetFields(value, type, dynamic_cast<void*>(&asset));
        type.CheckRequired(dynamic_cast<void*>(&asset), value);
        asset.OnEnable();
    } catch (const DataError& error) {
        // Retiring keeps a half-read asset from being used. Its entry stays until a sweep removes
        // it.
        asset.Retire();
        // A message that starts this way already names its place; others get the place of this
        // value.
        if (std::string_view(error.what()).starts_with("content/")) {
            throw;
        }
        value.Fail(error.what());
    }
    return asset;
}

// Leaves OnEnable to the callers, which fill in the asset first. Entries hold pointers, so the
// reference survives growth of the list.
Asset& AssetStore::Make(const TypeInfo& type, Ref<Object> owner) {
    std::unique_ptr<Asset> asset(static_cast<Asset*>(type.asObject(type.create())));
    asset->_type = &type;
    return *_entries.emplace_back(Entry{std::move(asset), owner.Id()}).asset;
}

Asset& AssetStore::Create(const TypeInfo& type, Ref<Object> owner) {
    Asset& asset = Make(type, owner);
    asset.OnEnable();
    return asset;
}

Asset& AssetStore::Copy(const Asset& original, Ref<Object> owner) {
    Asset& copy = Make(original.GetType(), owner);
    copy._name = original._name;
    // Fields are copied before OnEnable, so the copy is enabled with its final values.
    copy.GetType().Copy(dynamic_cast<const void*>(&original), dynamic_cast<void*>(&copy), {});
    copy.OnEnable();
    return copy;
}

void AssetStore::Release(Asset& asset) {
    // Makes a second release harmless. The memory stays until the entry is swept.
    if (asset.IsAlive()) {
        Guard(&asset, [&] { asset.OnDisable(); });
        asset.Retire();
    }
}

void AssetStore::FreeUnowned() {
    // Spreads the work over calls: with 100 entries a full round takes four.
    FreeUnowned(assetsCheckedInFrame);
}

void AssetStore::FreeAllUnowned() {
    // Starting at the front with as many steps as entries gives each one a turn.
    _nextToCheck = 0;
    FreeUnowned(_entries.size());
}

void AssetStore::FreeUnowned(std::size_t entriesToCheck) {
    for (std::size_t count = 0; count < entriesToCheck && !_entries.empty(); ++count) {
        // Wraps around at the end, and also brings the index back into range after removals.
        _nextToCheck %= _entries.size();
        const ObjectId owner = _entries[_nextToCheck].owner;
        Asset& asset = *_entries[_nextToCheck].asset;
        // An asset without an owner stays until it is released by hand.
        if (asset.IsAlive() && (owner == ObjectId() || owner.IsAlive())) {
            ++_nextToCheck;
            continue;
        }

        Release(asset);
        // Filling the gap with the last entry avoids shifting the rest. The index stays put, so
        // the entry moved in is checked next.
        std::swap(_entries[_nextToCheck], _entries.back());
        _entries.pop_back();
    }
}

void AssetStore::DisableAll() {
    // By index: a disable step may load another asset.
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        Asset& asset = *_entries[index].asset;
        if (asset.IsAlive()) {
            Guard(&asset, [&] { asset.OnDisable(); });
        }
    }
}

// Does not call OnDisable, so DisableAll has to run first. All are retired before the first is
// destroyed.
void AssetStore::FreeAll() {
    for (const Entry& entry : _entries) {
        entry.asset->Retire();
    }
    _entries.clear();
}

} // namespace engine
