// The remote document that lays out the offer of a reward: read as the SDK reads it, then shown
// on the stage, in full, as an icon and as the two notices, for each kind of reward in turn. No
// label may be given a text past the bound, and no document may make the log write a line a frame.
#include "LoadedStage.h"
#include "sdk/core/RiiReward.h"
#include "sdk/core/ZorvanKitDebug.h"
#include "sdk/rewards/ZorvanKitRiiNotification.h"
#include "sdk/rewards/ZorvanKitRiiPopup.h"
#include "sdk/rewards/config/RiiUiConfig.h"
#include "sdk/rewards/widgets/RiiCustomizationUtils.h"

#include <cstdlib>

namespace {

using namespace sdk;

/// The next input shows the next kind, so that each is shown with every document in the end.
RCRiiRewardItemDTO NextReward() {
    static int count = 0;
    const auto kind = static_cast<ZKRiiRewardType>(count++ % (int(ZKRiiRewardType::Empty) + 1));
    RCRiiRewardItemDTO reward = RCRiiRewardItemDTO::OfType(kind);
    reward.amount = 25;
    reward.duration = 30;
    return reward;
}

/// Labels lay out every character, so what a document makes them show must stay short.
void ExpectShortTexts() {
    for (const engine::Ref<engine::TextLabel>& label :
         engine::Scenes::FindAll<engine::TextLabel>(engine::Search::IncludeInactive)) {
        if (label->Text().size() > RiiCustomizationUtils::longestShownText) {
            fmt::print(stderr, "{} shows {} bytes\n", label->GetNode()->Name(),
                       label->Text().size());
            std::abort();
        }
    }
}

/// Of the SDK's lines that the log has handed on. The stage writes lines of its own now and then.
class SdkLogLines final : public engine::Object {
public:
    SdkLogLines() {
        engine::Log::OnLine().Add(this, [this](const engine::LogLine& line) {
            if (line.text.starts_with("[ZorvanKit") || line.text.starts_with("[Rii]")) {
                ++_count;
            }
        });
        ZorvanKitDebug::SetDebugLogging(true);
    }

    int Count() {
        engine::Log::Deliver();
        return _count;
    }

private:
    int _count = 0;
};

/// A shown view may log as it is set up, and then no more while it counts down.
void ExpectQuietFrames() {
    static SdkLogLines lines;
    const int before = lines.Count();
    fuzz::PlayFor(3.0f / 60);
    if (lines.Count() > before) {
        fmt::print(stderr, "{} lines were logged in 3 frames\n", lines.Count() - before);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadedStage();
    RCZorvanKitGameSettingsDTO settings;
    settings.rii_config_ui = fuzz::TextOf(data, size);
    const RCRiiUiConfigDTO config = settings.RiiUiConfig();
    const RCRiiRewardItemDTO reward = NextReward();

    for (const bool popupFirst : {true, false}) {
        ZorvanKitRiiPopup::GetInstance()->Show(reward, 5, popupFirst, config, {}, false);
        fuzz::PlayFor(1.0f / 60);
        ExpectShortTexts();
        ExpectQuietFrames();
        ZorvanKitRiiPopup::GetInstance()->Hide();
    }
    ZorvanKitRiiNotification::GetInstance()->Show(reward, config.notif);
    ZorvanKitRiiNotification::GetSkipInstance()->Show(reward, config.skip_notif);
    fuzz::PlayFor(1.0f / 60);
    ExpectShortTexts();
    return 0;
}
