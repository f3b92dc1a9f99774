/*
 * Registers the asset type and binds its text and two sprites to the field names they are authored
 * under.
 */
#include "game/buildings/BuildingInfoData.h"

namespace game {

SKERRY_REGISTER(BuildingInfoData);

void BuildingInfoData::Describe(Type<BuildingInfoData>& type) {
    type.Field("description", &BuildingInfoData::description);
    type.Field("mainImage", &BuildingInfoData::mainImage);
    type.Field("minImage", &BuildingInfoData::minImage);
}

} // namespace game
