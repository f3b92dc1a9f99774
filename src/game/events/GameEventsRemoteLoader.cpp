#include "game/events/GameEventsRemoteLoader.h"

#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "game/events/buildings/BuildingEventsController.h"
#include "game/stage/World.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

/// Null for a text that is empty or not JSON.
Value ParseEventsSheet(const std::string& text) {
    try {
        return text.empty() ? Value() : ParseJson(text);
    } catch (const DataError&) {
        Log::Warning("Json file can't be loaded");
        return {};
    }
}

/// From a key such as "Fire_2".
GameEventType KindOfKey(std::string_view key) {
    using enum GameEventType;

    const std::string_view name = key.substr(0, key.find('_'));
    for (const GameEventType kind : {None, Fire, Virus, Theif, Deliver, StarFall}) {
        if (name == EnumName(kind)) {
            return kind;
        }
    }
    throw DataError(fmt::format("'{}' is no kind of event", name));
}

float NumberOrZero(const Value& value) {
    return value.ToFloat().value_or(0);
}

/// The two ends of a "Tick" in seconds, as the sheet writes them: a float may not hold them.
struct WrittenTick {
    double shortest = 0;
    double longest = 0;

    bool IsZero() const { return shortest == 0 && longest == 0; }
};

double SecondsOrZero(const Value& value) {
    return value.ToDouble().value_or(0);
}

WrittenTick ReadTick(const Value& tick) {
    if (tick.IsList() && tick.Size() > 0) {
        const std::span<const Value> ends = tick.Items();
        return {SecondsOrZero(ends[0]), SecondsOrZero(ends[ends.size() > 1 ? 1 : 0])};
    }
    if (const std::optional<double> seconds = tick.ToDouble()) {
        Log::Info("{}", text::Shortest(*seconds));
        return {*seconds, *seconds};
    }
    return {};
}

constexpr double largestSeconds = std::numeric_limits<float>::max();

/// Seconds past the largest float are taken as the largest, which a clock never reaches.
float ClockSeconds(double seconds) {
    return static_cast<float>(std::clamp(seconds, -largestSeconds, largestSeconds));
}

std::string Written(WrittenTick tick) {
    return fmt::format("[{}, {}]", text::Shortest(tick.shortest), text::Shortest(tick.longest));
}

/// The clock for a tick of the sheet. One that is shorter than the shortest is raised to it, and
/// one that is too long for a float all but switches its event off; either way the log says so.
Vector2 ClockOfTick(WrittenTick tick, std::string_view key) {
    constexpr float shortest = GameEventsRemoteLoader::shortestTick;
    const Vector2 clock(std::max(ClockSeconds(tick.shortest), shortest),
                        std::max(ClockSeconds(tick.longest), shortest));
    const std::string taken =
        fmt::format("[{}, {}]", text::Shortest(clock.x), text::Shortest(clock.y));

    if (tick.shortest < shortest || tick.longest < shortest) {
        Log::Warning("The Tick {} of {} is shorter than {} s: it is taken as {}", Written(tick),
                     key, text::Shortest(shortest), taken);
    }
    if (tick.shortest > largestSeconds || tick.longest > largestSeconds) {
        Log::Warning("The Tick {} of {} is longer than a float holds: it is taken as {}, so "
                     "that its event all but never comes",
                     Written(tick), key, taken);
    }
    return clock;
}

bool IsBuildingEvent(GameEventType kind) {
    return kind == GameEventType::Fire || kind == GameEventType::Virus;
}

} // namespace

SKERRY_REGISTER(GameEventsRemoteLoader);

void GameEventsRemoteLoader::Describe(Type<GameEventsRemoteLoader>& type) {
    type.Field("_loadPriceAtAwake", &GameEventsRemoteLoader::_loadPriceAtAwake);
    type.Field("_buildingEventController", &GameEventsRemoteLoader::_buildingEventController)
        .Required();
}

void GameEventsRemoteLoader::OnCreate() {
    _stageID = FindInParents<ILevel_ID>()->GetLevelID();
    _eventControllers = FindAllInChildren<IGameEventController>();
    if (!_loadPriceAtAwake) {
        return;
    }

    try {
        ImportPrices(ZorvanKit::gameConfig().gameEventsJson);
    } catch (const DataError& error) {
        Log::Warning("Prices loading failed, wrong format{}", error.what());
    }
}

void GameEventsRemoteLoader::ImportPrices(const std::string& jsonData) {
    const Value sheet = ParseEventsSheet(jsonData);
    if (sheet.IsNull()) {
        Log::Warning("events remote not loaded");
        return;
    }

    SwitchEverythingOff();
    const Value* stage = sheet.Find(fmt::format("Level_{}", _stageID));
    if (stage == nullptr) {
        return;
    }
    for (const auto& [key, entry] : stage->Members()) {
        if (!key.empty()) {
            ApplyEntry(key, KindOfKey(key), entry);
        }
    }
}

void GameEventsRemoteLoader::SwitchEverythingOff() const {
    _buildingEventController->ClearEvents();
    for (const Ref<IGameEventController>& controller : _eventControllers) {
        controller->SetEventState(false);
    }
}

void GameEventsRemoteLoader::ApplyEntry(std::string_view key, GameEventType kind,
                                        const Value& entry) const {
    // A building event without a clock is left out, rather than given the shortest one.
    const WrittenTick written = ReadTick(entry["Tick"]);
    const Vector2 tick =
        IsBuildingEvent(kind) && written.IsZero() ? Vector2() : ClockOfTick(written, key);
    const float chance = NumberOrZero(entry["Base Chance"]);

    for (const BuildingEventEnum state : {BuildingEventEnum::Fire, BuildingEventEnum::Virus}) {
        if (kind == ToGameEventType(state)) {
            _buildingEventController->AddEvent(state, tick.x, tick.y, chance,
                                               NumberOrZero(entry["Vision Modificator"]),
                                               NumberOrZero(entry["Neighbor Modificator"]));
        }
    }

    for (const Ref<IGameEventController>& controller : _eventControllers) {
        if (controller->GetEventType() == kind) {
            controller->SetEventState(true);
            controller->SetEventSettings(tick, chance, {});
        }
    }
}

} // namespace game
