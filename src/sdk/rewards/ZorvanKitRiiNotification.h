#pragma once

#include "sdk/rewards/RiiDynamicLayoutBuilder.h"

namespace sdk {

/// A short notice that a reward was received, or that an advert was skipped.
class ZorvanKitRiiNotification final : public Component {
public:
    static void Describe(Type<ZorvanKitRiiNotification>& type);

    static constexpr float DefaultDuration = 2;

    /// Each is made at first use, and kept. They throw when there is no template.
    static Ref<ZorvanKitRiiNotification> GetInstance();
    static Ref<ZorvanKitRiiNotification> GetSkipInstance();

    /// For the whole duration, also when it is up already.
    void Show(const RCRiiRewardItemDTO& reward, const RCRiiUiCustomizationDTO& customization);

private:
    static Ref<ZorvanKitRiiNotification> Make(Ref<Node> original, std::string name);

    Routine HideLater();

    inline static Ref<ZorvanKitRiiNotification> _instance;
    inline static Ref<ZorvanKitRiiNotification> _skipInstance;

    Ref<Node> root; ///< Without one the notice never hides.
    Ref<RiiDynamicLayoutBuilder> dynamicLayoutBuilder;
    RoutineHandle _hideTimer;
};

} // namespace sdk
