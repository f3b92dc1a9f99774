/*
 * Keeps one node alive across scenes, puts the SDK's UI under it and runs the frame rate
 * measurements as routines on it. Every measurement rests on FrameCounter, which notes the frame
 * number and real time when it is made and later divides the differences. The results leave as
 * analytics events.
 */
#include "sdk/core/ZKHost.h"

#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "sdk/core/ZKBridgeManager.h"
#include "sdk/core/ZKUtils.h"
#include "sdk/core/ZorvanKitAssets.h"
#include "sdk/rewards/ZorvanKitInterstitialCirclePopup.h"

namespace sdk {
namespace {

constexpr float frameRateReportPeriod = 60;

} // namespace

SKERRY_REGISTER(ZKHost);

Ref<ZKHost> ZKHost::Instance() {
    if (!_instance) {
        const Ref<Node> node = Node::Create("[ZorvanKit]");
        node->KeepAcrossScenes();
        _instance = node->AddComponent<ZKHost>();
    }
    return _instance;
}

void ZKHost::OnFirstFrame() {
    const Ref<ZorvanKitAssets> assets = ZorvanKitAssets::Instance();
    // A square screen, with an aspect of exactly 1, takes the portrait UI. Without a UI asset for
    // the chosen shape nothing is set up.
    if (const Ref<Node> ui = Screen::Aspect() > 1 ? assets->uiLandscape : assets->uiPortrait) {
        ZKUtils::SetupCanvas(Instantiate(ui, GetNode())->Find<Canvas>());
    }
    if (assets->interstitialCircle) {
        ZorvanKitInterstitialCirclePopup::GetInstance();
    }
}

void ZKHost::StartFrameRateReports() {
    Start(ReportFrameRate());
}

void ZKHost::StartFrameRateTagging(int minRate, int minSpikes) {
    Start(TagFrameRate(minRate, minSpikes));
}

void ZKHost::OpenLevelMeasurement() {
    // Opening again before closing drops the earlier counter, so the measurement starts afresh.
    _level.emplace(FrameCounter{});
}

void ZKHost::CloseLevelMeasurement(int level) {
    // Taking the counter out empties _level, so closing twice, or without opening, sends nothing.
    if (const std::optional<FrameCounter> counter = std::exchange(_level, std::nullopt)) {
        ZKBridgeManager::TrackEvent({.name = "zk_level_performance",
                                     .param1 = level,
                                     .param2 = counter->FramesPerSecond()});
    }
}

int ZKHost::FrameCounter::FramesPerSecond() const {
    const double seconds = Time::PreciseRealNow() - startTime;
    const auto frames = static_cast<double>(Time::FrameCount() - startFrame);
    // 1800 frames in 60 seconds give 30. With no time passed the rate is 0, which avoids a
    // division by zero.
    return seconds > 0 ? RoundToInt(frames / seconds) : 0;
}

Routine ZKHost::ReportFrameRate() {
    while (true) {
        // A new counter in each round makes every report cover its own period, not the average
        // since the start.
        const FrameCounter counter;
        co_await RealSeconds(frameRateReportPeriod);
        ZKBridgeManager::TrackEvent({.name = "zk_fps", .param1 = counter.FramesPerSecond()});
    }
}

Routine ZKHost::TagFrameRate(int minRate, int minSpikes) {
    // At least one slow second is needed even when minSpikes is 0 or less; otherwise the tag would
    // go out unmeasured.
    for (int spikes = 0; spikes < std::max(minSpikes, 1);) {
        const FrameCounter counter;
        co_await RealSeconds(1);
        // Slow seconds need not follow one another. With minRate 20 and minSpikes 4, rates of 18,
        // 25, 19, 20, 12 and 15 reach four spikes at the sixth second, as 20 itself is not below
        // the limit.
        spikes += counter.FramesPerSecond() < minRate ? 1 : 0;
    }
    ZKBridgeManager::TrackEvent({.name = "zk_fps_tag", .param1 = minRate, .param2 = minSpikes});
}

} // namespace sdk
