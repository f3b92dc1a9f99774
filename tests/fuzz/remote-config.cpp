// The remote configuration, as the SDK takes it in, and the sheets in it as a stage reads them
// when it starts: prices, money, upgrades, events, buffs and the villagers' moods. The stage then
// plays on with them. No event clock may be shorter than the loader's least.
#include "LoadedStage.h"
#include "game/buffs/BuffsRemoteLoader.h"
#include "game/buildings/production/BalanceRemoteLoader.h"
#include "game/characters/villagers/CharacterContentmentState.h"
#include "game/events/GameEventsRemoteLoader.h"
#include "game/events/buildings/BuildingEventsController.h"
#include "game/progression/levels/UpgradesRemoteLoader.h"
#include "game/resources/MoneyRemoteLoader.h"
#include "sdk/core/RemoteConfigManager.h"
#include "sdk/core/ZorvanKit.h"
#include "sdk/rewards/config/RiiUiConfig.h"

#include <cstdlib>

namespace {

using namespace engine;

/// Each reads its sheets in its creation step.
template <class Loader>
void LoadAgain(std::vector<Ref<Node>>& made) {
    made.push_back(fuzz::CreateCopy(*Scenes::Find<Loader>(Search::IncludeInactive))->GetNode());
}

/// No sheet may set a clock going that rolls for a fire or a virus on every frame.
void ExpectNoFastClocks() {
    constexpr float shortest = game::GameEventsRemoteLoader::shortestTick;
    for (const auto& clock : Scenes::Find<game::BuildingEventsController>()->events()) {
        if (!(clock.eventTick.x >= shortest && clock.eventTick.y >= shortest)) {
            fmt::print(stderr, "A clock of [{}, {}] s\n", clock.eventTick.x, clock.eventTick.y);
            std::abort();
        }
    }
}

void ReadSheets() {
    const sdk::ZorvanKitGameConfig& config = sdk::ZorvanKit::gameConfig();
    const Ref<game::MoneyRemoteLoader> money = game::MoneyRemoteLoader::instance;

    std::vector<Ref<Node>> made;
    LoadAgain<game::MoneyRemoteLoader>(made);
    LoadAgain<game::BalanceRemoteLoader>(made);
    LoadAgain<game::UpgradesRemoteLoader>(made);
    LoadAgain<game::BuffsRemoteLoader>(made);

    try {
        Scenes::Find<game::GameEventsRemoteLoader>()->ImportPrices(config.gameEventsJson);
    } catch (const DataError&) {
        // As when the stage starts: the entries before the wrong one stay applied.
    }
    ExpectNoFastClocks();
    for (const Ref<game::CharacterContentmentState>& mood :
         Scenes::FindAll<game::CharacterContentmentState>()) {
        mood->LoadDataFromRemote(config.villagerMoodData);
    }
    sdk::ZorvanKitGameConfigExtensions::GetRiiUiConfig(config);

    fuzz::PlayFor(2.0f / 60);
    for (const Ref<Node>& node : made) {
        DestroyNow(node);
    }
    game::MoneyRemoteLoader::instance = money;
    fuzz::PlayFor(1.0f / 60);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadedStage();
    try {
        sdk::RemoteConfigManager::Apply(fuzz::TextOf(data, size));
    } catch (const engine::DataError&) {
        return 0;
    }
    ReadSheets();
    return 0;
}
