#pragma once

#include "sdk/core/RemoteConfig.h"
#include "sdk/core/RuntimeInfo.h"
#include "sdk/core/ZGSBridge.h"
#include "sdk/core/ZKLocalizationService.h"
#include "sdk/core/ZorvanKitConfig.h"

namespace sdk {

enum class EInitState { None, Platform, RemoteConfig, Consent, IDFA, Gdpr, Done };

/// What the SDK's debug menu works with.
struct ZKDebugService {
    void Start() { isStarted = true; }

    bool isStarted = false;
    float sdkStartTime = 0; ///< Real seconds.

    // Each lets its kind of advert count as shown without showing it.
    bool RewardedDisabled = false;
    bool InterstitialDisabled = false;
    bool BannerDisabled = false;
};

/// The SDK's core: starts the native side, and follows it through its start-up stages.
class ZKManager {
public:
    static constexpr int Version = 2026112700;

    static ZKManager& Instance() { return Service<ZKManager>(); }

    void Initialize(ZorvanKitConfig config);
    void OnInitStage(int stage, float progress);

    bool IsInitialized() const { return _state == EInitState::Done; }
    EInitState State() const { return _state; }
    float Progress() const { return _progress; }

    ZorvanKitConfig& Config() { return _config; }
    static const sdk::RemoteConfig& RemoteConfig();

    /// Empty when the native side's answer cannot be read.
    static sdk::RuntimeInfo RuntimeInfo();

    std::string GetLocalizedString(const std::string& key,
                                   const std::vector<std::string>& values = {});
    void ChangeLanguage(ZorvanKitLanguage language, const Callback<bool>& onLanguageChanged);
    const std::string& Language() const { return _localization.Language(); }

    static bool IsZorvanAuthLoggedIn();
    static void ZorvanAuthLogin();
    static void ZorvanAuthProfile();

    /// Whether the game is in a pause of its own, which the SDK's views must not end.
    bool IsGamePaused() const { return isGamePaused && isGamePaused(); }

    std::function<bool()> isGamePaused; ///< For the game to set.
    ZKDebugService debugService;
    ZGSBridge storageBridge;

private:
    void StartNativeSide() const;
    void CompleteStart() const;

    ZorvanKitConfig _config;
    ZKLocalizationService _localization;
    EInitState _state = EInitState::None;
    float _progress = 0;
    int _initCalls = 0;
};

} // namespace sdk
