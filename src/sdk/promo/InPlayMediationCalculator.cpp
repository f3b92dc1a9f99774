/*
 * Turns each side's earnings into a rate per second of its refresh time, then compares the two as
 * a ratio.
 */
#include "sdk/promo/InPlayMediationCalculator.h"

#include <algorithm>

namespace sdk {

InPlayMediationWinner InPlayMediationCalculator::ChooseWinner(double crossCpm,
                                                              int crossRefreshTimeout,
                                                              double inPlayRevenue,
                                                              int inPlayRefreshTimeout,
                                                              float inPlayCoef, bool force) {
    const double inPlayValue =
        inPlayRevenue * RevenueToCpmMultiplier / std::max(inPlayRefreshTimeout, 1);
    const double crossValue = crossCpm / std::max(crossRefreshTimeout, 1);

    // With an inPlayCoef of 1.5, rates of 6 and 4 give the advert the box, as 6 / 4 just reaches
    // it. The test on crossValue comes first, so the division never meets a zero.
    const bool earnsMore =
        inPlayValue > 0 && (crossValue <= 0 || inPlayValue / crossValue >= inPlayCoef);
    return force || earnsMore ? InPlayMediationWinner::InPlay : InPlayMediationWinner::CrossPromo;
}

} // namespace sdk
