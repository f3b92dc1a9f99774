/*
 * Holds what is particular to one item: its current view, its last source and its own value.
 * Everything about its looks comes from the shared kind, while the value may drift away from it.
 */
#pragma once

#include "game/resources/IResource.h"

namespace game {

/// The one implementation of `IResource`. `ResourceData::CreateModel` makes it.
class ResourceModel final : public IResource, public std::enable_shared_from_this<ResourceModel> {
public:
    explicit ResourceModel(Ref<ResourceData> kind);

    Ref<Sprite> GetIcon() const override;
    const std::string& GetName() const override;
    Ref<ResourceView> InstantiateView() override;
    Ref<ResourceView> GetViewInstance() const override { return viewInstance; }
    Ref<ResourceData> GetData() const override { return data; }
    float GetResourceHeight() const override;
    void DestroyView() override;
    int GetValue() const override { return resourceValue; }
    void SetNewValue(int value) override { resourceValue = value; }
    const std::string& GetSourceName() const override { return _source; }
    void SetSourceName(std::string source) override { _source = std::move(source); }

private:
    Ref<ResourceData> data;
    // Empty unless the item is shown. The view in turn shares ownership of the item, until
    // `DestroyInstance` parts them.
    Ref<ResourceView> viewInstance;
    std::string _source;
    // Starts as the kind's value; `SetNewValue` changes it for this item alone.
    int resourceValue;
};

} // namespace game
