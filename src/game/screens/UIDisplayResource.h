#pragma once

#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/resources/ResourceData.h"

namespace game {

/// A row with the icon of a kind of resource, and a count.
class UIDisplayResource final : public Component {
public:
    static void Describe(Type<UIDisplayResource>& type);

    Ref<ResourceData> resource() const { return _resource; }
    void SetResourceData(Ref<ResourceData> kind);

    void SetCount(int count);
    void AddCount(int delta) { SetCount(_count + delta); }

    /// These also hide the row at a count of 0, and show it at any other.
    void SetCountAndState(int count);
    void AddCountAndState(int delta) { SetCountAndState(_count + delta); }

private:
    Ref<ResourceData> _resource;
    Ref<UiImage> _resourceImage;
    Ref<TextLabel> _resourceCount;
    int _count = 0;
};

} // namespace game
