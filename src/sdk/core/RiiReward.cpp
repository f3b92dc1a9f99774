/*
 * Ties each member of a reward item to its name in the data; the strings are the format, the
 * member names are not.
 */
#include "sdk/core/RiiReward.h"

namespace sdk {

void RCRiiRewardItemDTO::Describe(Type<RCRiiRewardItemDTO>& type) {
    type.Field("type", &RCRiiRewardItemDTO::type);
    type.Field("amount", &RCRiiRewardItemDTO::amount);
    type.Field("duration", &RCRiiRewardItemDTO::duration);
    type.Field("localization_code", &RCRiiRewardItemDTO::localization_code);
    type.Field("probability", &RCRiiRewardItemDTO::probability);
}

} // namespace sdk
