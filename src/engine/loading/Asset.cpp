/*
 * Forwards the static asset calls to the AssetStore service, putting the type's folder in front of
 * paths, so that callers name assets relative to it.
 */
#include "engine/scene/Asset.h"

#include "engine/loading/AssetStore.h"
#include "engine/scene/Service.h"

#include <fmt/format.h>

namespace engine {

// Assets without a path, such as those made or copied at run time, are told apart by object label
// and name.
std::string Asset::Label() const {
    return _path.empty() ? fmt::format("{} '{}'", Object::Label(), _name) : _path;
}

Asset* Assets::Load(const TypeInfo& type, std::string_view path) {
    return &Service<AssetStore>().Load(fmt::format("{}/{}", type.folder, path), type);
}

bool Assets::Exists(const TypeInfo& type, std::string_view path) {
    return AssetStore::Exists(fmt::format("{}/{}", type.folder, path));
}

Asset* Assets::Create(const TypeInfo& type, Ref<Object> owner) {
    return &Service<AssetStore>().Create(type, owner);
}

Asset* Assets::CopyAsset(const Asset& original, Ref<Object> owner) {
    return &Service<AssetStore>().Copy(original, owner);
}

void Assets::Release(Ref<Asset> asset) {
    // Releasing a null reference does nothing.
    if (asset) {
        Service<AssetStore>().Release(*asset);
    }
}

} // namespace engine
