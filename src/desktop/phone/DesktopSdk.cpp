/*
 * Plays the start-up of the SDK and answers the game's questions that are not about adverts.
 * Connect has to come before Start, because Start schedules the stages and the configuration files
 * from what Connect stored. Nothing reaches the listener directly: events are queued on the Device
 * with a delay, and their callbacks hold copies because they run on another thread. The questions
 * are answered at once from the device settings or from flags set by earlier calls, and pass
 * through the journal on the way out.
 */
#include "desktop/phone/DesktopSdk.h"

#include "engine/base/Json.h"
#include "engine/platform/Files.h"
#include "engine/scene/Content.h"
#include "engine/types/Record.h"
#include "sdk/core/RuntimeInfo.h"
#include "sdk/core/ZKBridgeManager.h"

#include <algorithm>
#include <cstdlib>

namespace desktop {
namespace {

// Stages count from 1, so the configuration goes out with the third of seven, at 3/7 of
// startSeconds.
constexpr int startUpStages = 7;
constexpr int remoteConfigStage = 3;

/// A typical phone's: nothing true of this machine is told to a server.
constexpr int reportedMemoryMb = 4096;

/// A server sends each sheet as JSON inside a text. A person would rather write it as plain JSON,
/// so sheets written that way are packed. A document that cannot be read goes on as it is.
std::string PackSheets(const std::string& text) {
    try {
        Value document = ParseJson(text);
        Value packed = Value::Map();
        for (const auto& [key, value] : document.At("game_settings").Members()) {
            packed.AddMember(key, value.IsMap() || value.IsList() ? WriteJson(value) : value);
        }
        // Replaced only after the loop, which is still reading the old members.
        document.Set("game_settings", std::move(packed));
        return WriteJson(document);
    } catch (const DataError&) {
        return text;
    }
}

// The variables are tried in the order of precedence that POSIX gives them, and an empty one
// counts as unset. The value is returned whole, so it may look like de_DE.UTF-8 and not like a
// bare language code.
std::string SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "en";
}

} // namespace

void DesktopSdk::Connect(const std::filesystem::path& remoteConfig) {
    DesktopSdk& standIn = Service<DesktopSdk>();
    // Stored before the SDK receives the pointer, so the path is in place by the time Start reads
    // it.
    standIn._remoteConfig =
        remoteConfig.empty() ? Content::Folder() / "device/remote-config.json" : remoteConfig;
    sdk::ZKBridgeManager::Connect(&standIn);
}

void DesktopSdk::Start(const std::string& startJson, const std::string& buildSwitches,
                       sdk::INativeListener& listener) {
    // Parsed only to be journalled with the key masked; nothing else in the start-up depends on
    // it.
    Value config = ParseJson(startJson);
    config.Set("appKey", "(not shown)");
    _journal.Record("Start", {{"config", config}, {"buildSwitches", buildSwitches}});

    // Only the first Start schedules the stages. A later one changes the listener for callbacks
    // queued from then on, while those already queued keep the pointer they copied.
    if (std::exchange(_listener, &listener) == nullptr) {
        ScheduleStartUp();
    }
}

void DesktopSdk::ScheduleStartUp() {
    for (int stage = 1; stage <= startUpStages; ++stage) {
        const float progress = static_cast<float>(stage) / startUpStages;
        const float delay = _settings.startSeconds * progress;
        _device.CallBack(delay, "OnInitStage", {{"stage", stage}, {"progress", progress}},
                         [=, listener = _listener] { listener->OnInitStage(stage, progress); });
        if (stage == remoteConfigStage) {
            // Queued after the callback of its own stage with the same delay, so the game hears of
            // the stage first.
            DeliverRemoteConfig(delay, _remoteConfig, "remote-config-1.cache");
        }
    }

    // Both times are absolute, on the clock that Device uses for its callbacks. By default the
    // interstitial time lies 90.2 seconds after this call.
    _readyTime = Time::PreciseRealNow() + _settings.startSeconds;
    _nextInterstitialTime = _readyTime + _settings.interstitialInterval;
    if (const std::optional<float> delay = _settings.rewardFlow.unaskedAfter) {
        // Counted from the end of the start-up: an unaskedAfter of 5 announces the offer 5.2
        // seconds after Start by default.
        AnnounceOffer(_settings.startSeconds + *delay, false);
    }
    if (!_settings.secondRemoteConfig.empty()) {
        DeliverRemoteConfig(_settings.startSeconds + _settings.secondRemoteConfigSeconds,
                            _settings.secondRemoteConfig, "remote-config-2.cache");
    }
}

// The file is read and packed now, and only the news of it waits for the delay, so edits made in
// between are not seen. Each delivery needs its own name, since a second copy under the same name
// would overwrite the first before the game had read it.
void DesktopSdk::DeliverRemoteConfig(float delay, const std::filesystem::path& file,
                                     std::string_view name) {
    // The original path stands if the file cannot be read or the copy cannot be written, and the
    // game is called back either way.
    std::string path = file;
    try {
        if (const std::optional<std::string> text = ReadWholeFile(file)) {
            Files::Write(name, PackSheets(*text));
            path = Files::DataFolder() / name;
        }
    } catch (const std::runtime_error& error) {
        Log::Warning("The remote configuration goes on unpacked: {}", error.what());
    }

    _device.CallBack(delay, "OnRemoteConfigUpdated", {{"path", path}},
                     [path, listener = _listener] { listener->OnRemoteConfigUpdated(path); });
}

void DesktopSdk::TrackEvent(const std::string& name, const Value& values) {
    // The name travels as a list of one beside the event's own values. A value that is itself
    // called "name" takes its place in the journal line, because Record lets the later one win.
    const DeviceJournal::Argument named{"name", name};
    _journal.Record("TrackEvent", std::span(&named, 1), values.Members());
}

void DesktopSdk::SetExternalData(const std::string& name, const std::string& data) {
    _journal.Record("SetExternalData", {{"name", name}, {"data", data}});
}

void DesktopSdk::LogToDebugConsole(const std::string& line, const std::string& level) {
    _journal.Record("LogToDebugConsole", {{"line", line}, {"level", level}});
}

bool DesktopSdk::ShowRateAppPopup() {
    // No popup is drawn; the flag is what IsRateAppPopupShown answers from.
    _ratePopupShown = true;
    return _journal.Answer("ShowRateAppPopup", true);
}

bool DesktopSdk::ShowCustomRateAppPopup(int rate) {
    _ratePopupShown = true;
    return _journal.Answer("ShowCustomRateAppPopup", true, {{"rate", rate}});
}

bool DesktopSdk::IsRateAppPopupShown() {
    return _journal.Answer("IsRateAppPopupShown", _ratePopupShown);
}

std::string DesktopSdk::OpenSupportPage(const std::string& extra) {
    return _journal.Answer("OpenSupportPage", std::string(), {{"extra", extra}});
}

void DesktopSdk::ShowCatalogue(const std::string& placement, const std::string& parameters) {
    _journal.Record("ShowCatalogue", {{"placement", placement}, {"parameters", parameters}});
}

void DesktopSdk::TrackCatalogueOffer(const std::string& sourceType) {
    _journal.Record("TrackCatalogueOffer", {{"sourceType", sourceType}});
}

bool DesktopSdk::IsLoggedIn() {
    return _journal.Answer("IsLoggedIn", _settings.loggedIn || _hasLoggedIn);
}

void DesktopSdk::ShowLogin() {
    _journal.Record("ShowLogin");

    // Set at once, while the listener hears of it in a later Device::BeginFrame. In between
    // IsLoggedIn already answers true.
    _hasLoggedIn = true;
    _device.CallBack(0, "OnLogInStateChanged", {{"loggedIn", true}},
                     [listener = _listener] { listener->OnLogInStateChanged(true); });
}

void DesktopSdk::ShowProfile() {
    _journal.Record("ShowProfile");
}

bool DesktopSdk::IsGdprApplicable() {
    return _journal.Answer("IsGdprApplicable", _settings.gdprApplicable);
}

void DesktopSdk::RevokeGdprConsent() {
    _journal.Record("RevokeGdprConsent");
}

void DesktopSdk::SetLanguage(const std::string& code) {
    _journal.Record("SetLanguage", {{"code", code}});
}

bool DesktopSdk::IsAppInstalled(const std::string& packageName) {
    const bool isInstalled = std::ranges::count(_settings.installedApps, packageName) > 0;
    return _journal.Answer("IsAppInstalled", isInstalled, {{"packageName", packageName}});
}

bool DesktopSdk::IsNetworkReachable() {
    return _journal.Answer("IsNetworkReachable", _settings.networkReachable);
}

sdk::DeviceFacts DesktopSdk::GetDeviceFacts() {
    // Only the call is journalled here, not the facts that it returns.
    _journal.Record("GetDeviceFacts");
    return {.packageId = "example.skerry",
            .operatingSystem = "Linux",
            .memoryMb = reportedMemoryMb,
            .promoEndpoint = _settings.promoEndpoint};
}

std::string DesktopSdk::GetRuntimeInfo() {
    // A language in the settings wins even on the virtual clock; the environment is asked last.
    std::string language = _settings.language;
    if (language.empty()) {
        // A run on the virtual clock has to be the same on every machine.
        language = App::Current().Settings().virtualUtc ? "en" : SystemLanguage();
    }

    constexpr const char* noId = "00000000-0000-0000-0000-000000000000";
    const sdk::RuntimeInfo info{.version = std::string(App::Version()),
                                .idfa = noId,
                                .idfv = noId,
                                .deviceOs = "Linux",
                                .deviceModel = "Desktop",
                                .language = language};
    return _journal.Answer("GetRuntimeInfo", ToJson(info));
}

} // namespace desktop
