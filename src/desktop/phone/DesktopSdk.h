/*
 * Declares the object that the game's SDK layer talks to in place of a phone's SDK. Connect hands
 * over the single instance, Start gives it a listener, and from then on calls are answered
 * directly while events travel through Device to that listener. The advert flags and times link
 * the methods: an offer that was asked for leaves a debt, which a closing report settles. Calls
 * belong on the main thread, since the journal does.
 */
#pragma once

#include "desktop/phone/Device.h"
#include "sdk/core/NativeSdk.h"

namespace desktop {

/// The publisher's native SDK, as a desktop plays it: with no network, and nothing leaving the
/// machine. It answers as the device settings say, and writes every call into the journal.
class DesktopSdk final : public Object, public sdk::INativeSdk {
public:
    /// Connects the app's one stand-in to the SDK. An empty path is the shipped configuration.
    static void Connect(const std::filesystem::path& remoteConfig);

    // Has to precede whatever calls back, such as ShowLogin or an offer, because a callback copies
    // the listener pointer when it is queued. The listener is not owned and must outlive the
    // callbacks that hold it.
    void Start(const std::string& startJson, const std::string& buildSwitches,
               sdk::INativeListener& listener) override;

    bool IsInterstitialAvailable(const std::string& place, int countdown) override;
    bool IsRewardedAvailable(const std::string& place) override;
    bool ShowInterstitial(const std::string& place) override;
    bool ShowRewarded(const std::string& place) override;
    bool StartRewardInsteadInterstitial(const std::string& place, int countdown,
                                        bool fromInterstitial) override;
    // Tells what the player chose in the offer. It is ignored while an advert is up.
    void HandleRewardInsteadInterstitialAction(sdk::ZKRiiAction action) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsAdsDisabled() override;
    void StartOfferwallRewards() override;

    bool IsInPlayAvailable() override;
    bool ShowInPlay(Vector2Int center, Vector2Int size) override;
    void HideInPlay() override;
    std::string GetBestLoadedInPlayAd() override;

    void TrackEvent(const std::string& name, const Value& values) override;
    void SetExternalData(const std::string& name, const std::string& data) override;
    void LogToDebugConsole(const std::string& line, const std::string& level) override;

    bool ShowRateAppPopup() override;
    bool ShowCustomRateAppPopup(int rate) override;
    bool IsRateAppPopupShown() override;
    std::string OpenSupportPage(const std::string& extra) override;
    void ShowCatalogue(const std::string& placement, const std::string& parameters) override;
    void TrackCatalogueOffer(const std::string& sourceType) override;

    bool IsLoggedIn() override;
    void ShowLogin() override;
    void ShowProfile() override;
    bool IsGdprApplicable() override;
    void RevokeGdprConsent() override;
    void SetLanguage(const std::string& code) override;
    bool IsAppInstalled(const std::string& packageName) override;
    bool IsNetworkReachable() override;
    sdk::DeviceFacts GetDeviceFacts() override;
    std::string GetRuntimeInfo() override;

private:
    void ScheduleStartUp();
    void DeliverRemoteConfig(float delay, const std::filesystem::path& file, std::string_view name);

    bool CanShow(const AdvertSettings& advert) const;
    bool CanShowInterstitial(int countdown) const;
    void PutUpAdvert(const AdvertSettings& advert, Callback<bool> onEnded);
    void OnAdvertEnded();
    void OnInterstitialEnded();
    void OnRewardedEnded(bool watchedToEnd);

    void BeginAskedOffer(bool fromInterstitial);
    void AnnounceOffer(float delay, bool fromInterstitial);
    void OnOfferedAdvertEnded(bool watchedToEnd);
    void DrawInPlay(Vector2Int center, Vector2Int size);

    // Declared before _settings and _journal, which are references into it: members are
    // initialised in this order, so moving it below them would bind them through an unset
    // reference.
    Device& _device = Service<Device>();
    const DeviceSettings& _settings = _device.settings;
    DeviceJournal& _journal = _device.journal;

    // Read by ScheduleStartUp, so a change after the first Start has no effect.
    std::filesystem::path _remoteConfig;
    // Null until Start, which tells the first start from a repeated one by it.
    sdk::INativeListener* _listener = nullptr;
    // Infinity keeps any comparison with the clock on the not-ready side until ScheduleStartUp
    // sets a real time.
    double _readyTime = infinity;
    double _nextInterstitialTime = 0;
    bool _advertIsUp = false;
    bool _owesClosingReport = false; ///< For an offer that the game asked for.
    // Chooses which end OnOfferedAdvertEnded reports, whatever kind of advert was really watched.
    bool _offerIsAnInterstitial = false;
    bool _ratePopupShown = false;
    bool _hasLoggedIn = false;
    Ref<Node> _inPlayAdvert;
};

} // namespace desktop
