#pragma once

#include "desktop/phone/DeviceSettings.h"
#include "engine/ui/TextLabel.h"

namespace desktop {

/// What a desktop shows in place of an advert: a plainly labelled screen that counts down in real
/// time, swallows touches, and can be closed early.
class PlaceholderAdvert final : public Component {
public:
    static void Describe(Type<PlaceholderAdvert>& type);

    /// `onClosed` runs exactly once, and says whether it ran to its end.
    static void Show(float seconds, Callback<bool> onClosed);

    void Close();

private:
    void OnFrame() override;

    Ref<TextLabel> _caption;
    Ref<TextLabel> _countdown;
    double _endTime = 0;
    Callback<bool> _onClosed;
};

} // namespace desktop
