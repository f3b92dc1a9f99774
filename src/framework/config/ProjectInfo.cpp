/*
 * Registers the notes asset and ties its content fields to members, from the list of notes down to
 * the text and picture of each screen.
 */
#include "framework/config/ProjectInfo.h"

namespace Nerith::Core {

SKERRY_REGISTER(ProjectInfo);

void ProjectInfo::ScreenClass::Describe(Type<ScreenClass>& type) {
    type.Field("description", &ScreenClass::description);
    type.Field("image", &ScreenClass::image);
}

void ProjectInfo::InfoData::Describe(Type<InfoData>& type) {
    type.Field("title", &InfoData::title);
    type.Field("screens", &InfoData::screens);
}

void ProjectInfo::Describe(Type<ProjectInfo>& type) {
    type.Field("info", &ProjectInfo::info);
}

} // namespace Nerith::Core
