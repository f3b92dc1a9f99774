#include "engine/ui/Graphic.h"

#include "engine/ui/Layout.h"

namespace engine {

void Graphic::OnEnable() {
    Layout::MarkDirty(*GetNode());
}

} // namespace engine
