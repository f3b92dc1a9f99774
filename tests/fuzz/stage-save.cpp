// A stage's stored record, as the stage reads it from the store when it starts: the record, and
// each entry loaded into the component under its key. The stage then saves and plays on.
#include "LoadedStage.h"
#include "engine/platform/Preferences.h"
#include "framework/save/SaveComponentsResolver.h"
#include "game/stage/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Nerith::Core;

    fuzz::LoadedStage();
    const int stageID = game::World::actualWorld->GetLevelID();
    engine::Preferences::SetString(GameSave::KeyFor(stageID), fuzz::TextOf(data, size));

    const engine::Ref<SaveComponentsResolver> resolver =
        engine::Scenes::Find<SaveComponentsResolver>();
    resolver->currentSave = GameSave::Read(stageID);
    resolver->LoadDataToComponents();
    resolver->SaveData();
    fuzz::PlayFor(2.0f / 60);
    return 0;
}
