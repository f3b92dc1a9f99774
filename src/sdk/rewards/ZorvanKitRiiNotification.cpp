/*
 * Keeps two separate notices, one for rewards and one for skipped adverts, each made from its own
 * template. Show fills in the layout, makes the notice visible and starts a timer that hides it
 * again. A failed setup is logged and tracked and goes no further, so the caller need not handle
 * it.
 */
#include "sdk/rewards/ZorvanKitRiiNotification.h"

#include "sdk/core/ZKBridgeManager.h"
#include "sdk/core/ZKUtils.h"
#include "sdk/core/ZorvanKitAssets.h"
#include "sdk/core/ZorvanKitDebug.h"

namespace sdk {

SKERRY_REGISTER(ZorvanKitRiiNotification);

void ZorvanKitRiiNotification::Describe(Type<ZorvanKitRiiNotification>& type) {
    type.Field("root", &ZorvanKitRiiNotification::root);
    type.Field("dynamicLayoutBuilder", &ZorvanKitRiiNotification::dynamicLayoutBuilder);
}

Ref<ZorvanKitRiiNotification> ZorvanKitRiiNotification::GetInstance() {
    if (!_instance) {
        _instance =
            Make(ZorvanKitAssets::Instance()->riiNotification, "[ZorvanKitRiiNotification]");
    }
    return _instance;
}

Ref<ZorvanKitRiiNotification> ZorvanKitRiiNotification::GetSkipInstance() {
    if (!_skipInstance) {
        _skipInstance = Make(ZorvanKitAssets::Instance()->riiSkipNotification,
                             "[ZorvanKitRiiSkipNotification]");
    }
    return _skipInstance;
}

Ref<ZorvanKitRiiNotification> ZorvanKitRiiNotification::Make(Ref<Node> original, std::string name) {
    const auto notice =
        ZKUtils::MakeView(original, std::move(name))->Find<ZorvanKitRiiNotification>();
    // Hidden at once, so that a new notice stays out of sight until Show has filled it in.
    if (notice->root) {
        notice->root->SetActive(false);
    }
    return notice;
}

void ZorvanKitRiiNotification::Show(const RCRiiRewardItemDTO& reward,
                                    const RCRiiUiCustomizationDTO& customization) {
    try {
        if (dynamicLayoutBuilder) {
            dynamicLayoutBuilder->BuildOrBind(customization, reward);
        }
    } catch (const std::exception& error) {
        ZorvanKitDebug::LogError(
            fmt::format("RII notification UI setup failed: {0}", error.what()));
        ZKBridgeManager::TrackEvent(
            {.name = "zk_rii_error", .extra1 = "notif_icon", .extra2 = error.what()});
        // Leaves before the timer is touched: a notice that is already up stays and hides at its
        // earlier time.
        return;
    }

    (root ? root.Get() : GetNode())->SetActive(true);
    // The old timer must go first, or it would cut the new showing short. Shown at 0 s and again
    // at 1.5 s, the notice hides at 3.5 s, not at 2 s.
    _hideTimer.Stop();
    _hideTimer = Start(HideLater());
}

Routine ZorvanKitRiiNotification::HideLater() {
    co_await RealSeconds(DefaultDuration);
    if (root) {
        root->SetActive(false);
    }
}

} // namespace sdk
