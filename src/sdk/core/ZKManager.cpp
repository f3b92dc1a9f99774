/*
 * Starts the SDK and follows the native side through its stages. Initialize stores the game's
 * configuration, loads the texts and hands the start data over without waiting; progress then
 * comes back through OnInitStage, whose final stage starts the frame rate routines, the offerwall
 * rewards and the cross promotion. The remaining methods answer the game's questions from the
 * remote configuration, the texts or the native side.
 */
#include "sdk/core/ZKManager.h"

#include "engine/scene/Content.h"
#include "engine/types/Record.h"
#include "sdk/core/NativeListener.h"
#include "sdk/core/RemoteConfigManager.h"
#include "sdk/core/ZKBridgeManager.h"
#include "sdk/core/ZKHost.h"
#include "sdk/core/ZorvanKitDebug.h"
#include "sdk/promo/CrossPromo.h"

namespace sdk {
namespace {

constexpr int firstInitStage = 1;
constexpr int lastInitStage = 7;
constexpr std::string_view buildSwitchesFile = "assets/ZorvanKit/zorvankit_platform_defines.txt";

void TrackVersions() {
    ZKBridgeManager::TrackEvent(
        {.name = "zk_engine_version", .extra1 = std::string(App::Version())});
    ZKBridgeManager::TrackEvent({.name = "zk_sdk_version", .param1 = ZKManager::Version});
}

} // namespace

void ZKManager::Initialize(ZorvanKitConfig config) {
    // Repeated calls are counted as well as refused, because CompleteStart reports the count.
    if (++_initCalls > 1) {
        ZorvanKitDebug::LogError("ZorvanKit Initialize method has already been called.");
        return;
    }

    debugService.sdkStartTime = Time::RealNow();
    ZKHost::Instance();
    // The configuration must be stored first, as the language choice and the start JSON below are
    // both read from it.
    _config = std::move(config);

    const std::string chosen(LanguageCode(_config.overrideSystemLanguage));
    // A language chosen by the game wins over the device's, and only without one is the native
    // side asked, which blocks for the answer. If neither gives a code, Load gets an empty text
    // and takes English.
    _localization.Load(chosen.empty() ? RuntimeInfo().language.value_or("") : chosen);
    StartNativeSide();
}

void ZKManager::StartNativeSide() const {
    const std::string buildSwitches =
        Content::Exists(buildSwitchesFile) ? Content::ReadText(buildSwitchesFile) : "";

    // The JSON is built now and captured by value, as the lambda may run after this method has
    // returned.
    ZKBridgeManager::Tell([startJson = _config.ToStartJson(), buildSwitches](INativeSdk& native) {
        native.Start(startJson, buildSwitches, NativeListener::Instance());
    });
}

void ZKManager::OnInitStage(int stage, float progress) {
    if (stage < firstInitStage || stage > lastInitStage) {
        return;
    }

    // Stages count from 1 and the enum from 0, so stage 1 becomes value 0 and stage 7 value 6.
    // Numbers outside that range were turned away above, which keeps the cast within the known
    // stages.
    const auto state = static_cast<EInitState>(stage - firstInitStage);
    _progress = progress;
    if (state == EInitState::Done) {
        // This runs while _state still holds the previous stage; CrossPromo::Init below runs after
        // _state has become Done.
        CompleteStart();
    }

    _state = state;
    if (state == EInitState::Gdpr) {
        TrackVersions();
    } else if (state == EInitState::Done) {
        CrossPromo::Init();
    }
}

void ZKManager::CompleteStart() const {
    const RCRuntimeDTO& runtime = RemoteConfig().runtime;
    ZKHost::Instance()->StartFrameRateReports();
    if (runtime.fps_tag_enabled == 1) {
        ZKHost::Instance()->StartFrameRateTagging(runtime.fps_tag_min_rate,
                                                  runtime.fps_tag_min_spikes);
    }

    ZKBridgeManager::Tell(&INativeSdk::StartOfferwallRewards);
    // Only repeated calls made before the start completed are counted in this report; later ones
    // are just logged by Initialize.
    if (_initCalls > 1) {
        ZKBridgeManager::TrackEngineException(
            fmt::format("ZorvanKit.init() method was called {} times.", _initCalls));
    }
}

const RemoteConfig& ZKManager::RemoteConfig() {
    return RemoteConfigManager::Config();
}

RuntimeInfo ZKManager::RuntimeInfo() {
    try {
        // The type needs its namespace here, because inside the class the plain name means this
        // method.
        return FromJson<sdk::RuntimeInfo>(ZKBridgeManager::Ask(&INativeSdk::GetRuntimeInfo));
    } catch (const DataError& error) {
        ZorvanKitDebug::LogError("RuntimeInfo message: " + WithTrace(error));
        // With every field empty, Initialize finds no device language and falls back to English.
        return {};
    }
}

std::string ZKManager::GetLocalizedString(const std::string& key,
                                          const std::vector<std::string>& values) {
    return _localization.GetLocalizedMessage(key, values);
}

void ZKManager::ChangeLanguage(ZorvanKitLanguage language,
                               const Callback<bool>& onLanguageChanged) {
    const std::string code(LanguageCode(language));
    if (code.empty()) {
        ZorvanKitDebug::LogWarning("The language cannot be changed to one that has no code.");
        return;
    }

    ZKBridgeManager::Tell([code](INativeSdk& native) { native.SetLanguage(code); });
    // The texts are reloaded before the callback, so the game can redraw its labels in the new
    // language from inside it. The native side is told without waiting and may switch later.
    _localization.Load(code);
    onLanguageChanged(true);
}

bool ZKManager::IsZorvanAuthLoggedIn() {
    return ZKBridgeManager::Ask(&INativeSdk::IsLoggedIn);
}

void ZKManager::ZorvanAuthLogin() {
    ZKBridgeManager::Tell(&INativeSdk::ShowLogin);
}

void ZKManager::ZorvanAuthProfile() {
    ZKBridgeManager::Tell(&INativeSdk::ShowProfile);
}

} // namespace sdk
