/*
 * Prepares view nodes for the SDK: copies a template, puts its canvas at the configured sorting
 * order, keeps it across scenes and names it.
 */
#include "sdk/core/ZKUtils.h"

#include "engine/ui/Canvas.h"
#include "sdk/core/ZKManager.h"
#include "sdk/core/ZorvanKitDebug.h"

namespace sdk {

void ZKUtils::SetupCanvas(Ref<Canvas> canvas) {
    if (canvas) {
        canvas->order = ZKManager::Instance().Config().canvasSortingOrder;
    }
}

Ref<Node> ZKUtils::MakeView(Ref<Node> original, std::string name) {
    if (!original) {
        const std::string message = "The template of " + name + " is not configured";
        ZorvanKitDebug::LogError(message);
        throw std::logic_error(message);
    }

    const Ref<Node> view = Instantiate(original);
    Adopt(*view, std::move(name));
    return view;
}

void ZKUtils::Adopt(Node& view, std::string name) {
    // A view without a canvas is allowed: SetupCanvas skips the empty reference, and the view is
    // still kept and named.
    SetupCanvas(view.Find<Canvas>());
    view.KeepAcrossScenes();
    view.SetName(std::move(name));
}

} // namespace sdk
