#pragma once

#include "engine/ui/Slider.h"
#include "framework/stages/ILevelLoader.h"

namespace Nerith::Core {

/// The first thing the player sees: a bar that fills while the stage loads and the SDK starts.
class Loading final : public Component {
public:
    static void Describe(Type<Loading>& type);

    Ref<ILevelLoader> levelLoader() const { return loaderInterface; }

    void OpenSupport();

    Ref<Slider> loadingSlider;
    Ref<ILevelLoader> loaderInterface;

private:
    void OnFirstFrame() override;

    Routine LoadStage();
    Routine FillBar(float from, float to);
};

} // namespace Nerith::Core
