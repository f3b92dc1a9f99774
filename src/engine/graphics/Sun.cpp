/*
 * Keeps the enabled suns in the list that RenderScene holds, and answers which lighting counts
 * now. Enabling appends a sun and disabling takes it out, so when the newest goes, the one enabled
 * before it takes over again.
 */
#include "engine/graphics/Sun.h"

#include "engine/graphics/frame/RenderScene.h"

namespace engine {

SKERRY_REGISTER(Sun);

void Sun::Describe(Type<Sun>& type) {
    type.Field("toSun", &Sun::lighting, &Lighting::toSun);
    type.Field("sunColor", &Sun::lighting, &Lighting::sunColor);
    type.Field("skyColor", &Sun::lighting, &Lighting::skyColor);
    type.Field("groundColor", &Sun::lighting, &Lighting::groundColor);
    type.Field("shadowSpan", &Sun::lighting, &Lighting::shadowSpan);
    type.Field("shadowResolution", &Sun::lighting, &Lighting::shadowResolution);
    type.Field("shadowSoftness", &Sun::lighting, &Lighting::shadowSoftness);
}

Lighting Sun::Current() {
    const std::vector<Ref<Sun>>& suns = Service<RenderScene>().suns;
    // The list may be empty, and back() must not be called then.
    return suns.empty() ? Lighting() : suns.back()->lighting;
}

void Sun::OnEnable() {
    Service<RenderScene>().suns.emplace_back(this);
}

void Sun::OnDisable() {
    std::erase(Service<RenderScene>().suns, this);
}

} // namespace engine
