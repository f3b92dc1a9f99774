/*
 * Binds the keys of the native side's in-play advert JSON to the fields that hold them.
 */
#include "sdk/core/InPlayRevenueData.h"

namespace sdk {

void InPlayRevenueData::Describe(Type<InPlayRevenueData>& type) {
    type.Field("revenue", &InPlayRevenueData::Revenue);
    type.Field("force", &InPlayRevenueData::Force);
    type.Field("ad_info", &InPlayRevenueData::AdInfo);
}

} // namespace sdk
