#pragma once

#include "engine/ui/Button.h"
#include "sdk/core/ZorvanKitConfig.h"

namespace sdk {

/// The way into the publisher's own account: a button to log in, or one to the profile. It shows
/// only while the remote configuration asks for it.
class ZorvanKitAuthButton final : public Component {
public:
    static void Describe(Type<ZorvanKitAuthButton>& type);

    static ZorvanKitConfig& Config();

    void RefreshState();
    void OnLogInClicked();
    void OnProfileClicked();
    void OnRemoteConfigUpdated() { RefreshState(); }
    void OnLogInStateChanged(bool) { RefreshState(); }

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    Ref<Button> loginButton;
    Ref<Button> profileButton;
};

} // namespace sdk
