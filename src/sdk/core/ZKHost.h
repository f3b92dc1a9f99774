#pragma once

#include "sdk/Prelude.h"

#include <cstdint>
#include <optional>

namespace sdk {

/// The SDK's own lasting node. It carries the SDK's popups, runs its routines, and watches the
/// frame rate.
class ZKHost final : public Component {
public:
    /// Made at first use.
    static Ref<ZKHost> Instance();

    void StartFrameRateReports();

    /// Tags the device once as a slow one, when `minSpikes` seconds have fallen below `minRate`.
    void StartFrameRateTagging(int minRate, int minSpikes);

    void OpenLevelMeasurement();
    void CloseLevelMeasurement(int level);

private:
    /// Counts the frames since it was made.
    struct FrameCounter {
        std::int64_t startFrame = Time::FrameCount();
        double startTime = Time::PreciseRealNow();

        int FramesPerSecond() const;
    };

    void OnFirstFrame() override;

    static Routine ReportFrameRate();
    static Routine TagFrameRate(int minRate, int minSpikes);

    inline static Ref<ZKHost> _instance;

    std::optional<FrameCounter> _level;
};

} // namespace sdk
