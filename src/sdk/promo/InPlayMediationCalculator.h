#pragma once

namespace sdk {

enum class InPlayMediationWinner { CrossPromo, InPlay };

/// Says which earns more for each second in the box: a promotion or an in-play advert.
struct InPlayMediationCalculator {
    static constexpr double RevenueToCpmMultiplier = 100000;

    /// The advert wins by earning at least `inPlayCoef` times as much.
    static InPlayMediationWinner ChooseWinner(double crossCpm, int crossRefreshTimeout,
                                              double inPlayRevenue, int inPlayRefreshTimeout,
                                              float inPlayCoef, bool force);
};

} // namespace sdk
