/*
 * Gives an item its pooled world object and takes it away again. Item and view point at each
 * other: `InstantiateView` ties both links, and a destroy call on either side undoes both. Looks
 * and name are read from the kind.
 */
#include "game/resources/ResourceModel.h"

#include "framework/pools/PoolManager.h"
#include "game/resources/ResourceData.h"
#include "game/resources/ResourcePools.h"
#include "game/resources/ResourceView.h"

namespace game {
ResourceModel::ResourceModel(Ref<ResourceData> kind)
    : data(kind), resourceValue(kind->GetValue()) {}

Ref<Sprite> ResourceModel::GetIcon() const {
    return data->GetIcon();
}

const std::string& ResourceModel::GetName() const {
    return data->Name();
}

float ResourceModel::GetResourceHeight() const {
    return data->resourceHeight;
}

Ref<ResourceView> ResourceModel::InstantiateView() {
    // Needs an item that a shared pointer owns already. It also keeps the item alive while the old
    // view gives up its share.
    const ResourcePtr self = shared_from_this();
    DestroyView();

    const Ref<Node> prefab = data->GetPrefab();
    PrepareResourcePool(prefab->Name(), prefab, ResourcePoolSize::firstUse);

    viewInstance = PoolManager::instance->CreateFast(prefab->Name())->Find<ResourceView>();
    viewInstance->GetNode()->SetLocalScale(1);
    viewInstance->model = self;
    return viewInstance;
}

void ResourceModel::DestroyView() {
    // The link goes first, so that the view's call back here finds nothing to do.
    const Ref<ResourceView> view = std::exchange(viewInstance, {});
    // A view that has already parted from this item, or now shows another one, is left alone.
    if (view && view->model.get() == this) {
        view->DestroyInstance();
    }
}

} // namespace game
