#include "sdk/core/ZKUtils.h"

#include "engine/ui/Canvas.h"
#include "sdk/core/ZKManager.h"

namespace sdk {

void ZKUtils::SetupCanvas(Ref<Canvas> canvas) {
    if (canvas) {
        canvas->order = ZKManager::Instance().Config().canvasSortingOrder;
    }
}

} // namespace sdk
