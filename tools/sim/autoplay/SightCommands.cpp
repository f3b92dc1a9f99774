// Commands that measure how much of the builder the picture hides where he stops.
#include "engine/base/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/navigation/NavMesh.h"
#include "framework/camera/CameraHandler.h"
#include "framework/registry/DiNodeExternal.h"
#include "framework/screens/UIManager.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/debug/UIDebug.h"
#include "game/offers/pickups/PlayerImpact.h"
#include "sim/Script.h"
#include "sim/Sight.h"
#include "sim/autoplay/Autoplayer.h"
#include "sim/autoplay/Walker.h"

#include <map>
#include <numeric>
#include <set>

namespace sim {

using namespace engine;
using namespace game;

namespace {

/// By then the price bubbles that fade over him at a ruin's pad have done so. Nothing fades at a
/// pile, and he leaves one sooner than this once he has taken what it holds.
constexpr float settleSeconds = 0.5f;

/// How near an errand's place is to what it was chosen for.
constexpr float samePlace = 0.1f;

/// Every so often it goes and stands behind a building, and, while no trouble has come by itself,
/// starts one from the debug panel, as a tester would.
constexpr double detourEvery = 20;

/// Beyond a building's walls, behind it as the camera sees it.
constexpr float behindWalls = 1.2f;
constexpr float behindLeeway = 1.5f;
constexpr float chestHeight = 1;

enum class Spot { Elsewhere, Pile, OfferPad, RuinPad, Trouble, BehindBuilding };

constexpr std::array measuredSpots{Spot::Pile, Spot::OfferPad, Spot::RuinPad, Spot::Trouble,
                                   Spot::BehindBuilding};

std::string_view NameOf(Spot spot) {
    switch (spot) {
    case Spot::Pile:
        return "pile";
    case Spot::OfferPad:
        return "offer-pad";
    case Spot::RuinPad:
        return "ruin-pad";
    case Spot::Trouble:
        return "trouble";
    case Spot::BehindBuilding:
        return "behind-building";
    case Spot::Elsewhere:
        break;
    }
    return "elsewhere";
}

bool IsAt(Vector3 place, Vector3 thing) {
    return glm::length(Horizontal(place - thing)) < samePlace;
}

/// Whether the building stands between the camera and a player's chest at `feet`.
bool HidesFromCamera(const Building& building, Vector3 feet) {
    const std::optional<Bounds> bounds = building.GetBounds();
    const Ref<Camera> camera = CameraHandler::MainCamera();
    if (!bounds || !camera) {
        return false;
    }
    constexpr int samples = 40;
    const Vector3 eye = camera->Position();
    const Vector3 chest = feet + Vector3(0, chestHeight, 0);
    for (int sample = 1; sample < samples; ++sample) {
        const float along = static_cast<float>(sample) / samples;
        if (bounds->Contains(glm::mix(eye, chest, along))) {
            return true;
        }
    }
    return false;
}

std::vector<Ref<Building>> BuiltBuildings() {
    std::vector<Ref<Building>> built = DiNodeExternal::GetList<Building>();
    std::erase_if(built, [](const Ref<Building>& building) {
        return !building || !building->IsBuilt() || !building->GetNode()->IsActive() ||
               !building->GetBounds();
    });
    return built;
}

bool IsBehindABuilding(Vector3 feet) {
    return std::ranges::any_of(BuiltBuildings(), [feet](const Ref<Building>& building) {
        return HidesFromCamera(*building, feet);
    });
}

/// An errand about a fire, a virus or a thief.
bool IsAboutTrouble(const Errand& errand) {
    return errand.purpose.starts_with("rescue") || errand.purpose.starts_with("catch");
}

/// What an errand's place was chosen for.
Spot SpotAt(const Errand& errand) {
    if (IsAboutTrouble(errand)) {
        return Spot::Trouble;
    }
    const Vector3 place = errand.place;
    if (IsBehindABuilding(place)) {
        return Spot::BehindBuilding;
    }
    for (const Ref<PickUpBonus_PlayerImpactVar1>& offer :
         Scenes::FindAll<PickUpBonus_PlayerImpactVar1>()) {
        if (IsAt(place, offer->Position())) {
            return Spot::OfferPad;
        }
    }
    for (const Ref<Building>& ruin : Planner::RuinsInReach()) {
        if (IsAt(place, ruin->buildingCollector->Position())) {
            return Spot::RuinPad;
        }
    }
    for (const Ref<ResourcesCargo>& pile : DiNodeExternal::GetList<ResourcesCargo>()) {
        if (pile && pile->GetNode()->IsActive() && IsAt(place, pile->GetBounds().center)) {
            return Spot::Pile;
        }
    }
    return Spot::Elsewhere;
}

Ref<Node> PartOfPlayer(std::string_view name) {
    const Ref<Node> part = PlayerBehaviour::Get()->GetNode()->FindChild(name);
    if (!part) {
        throw std::runtime_error(fmt::format("the player has no {}", name));
    }
    return part;
}

/// The part of the picture around him, three times as large.
Image ZoomedOnPlayer(const Image& picture) {
    constexpr int half = 80;
    constexpr int zoom = 3;
    const Vector3 chest = Walker::PlayerPosition() + Vector3(0, chestHeight, 0);
    const Vector2 centre(CameraHandler::MainCamera()->WorldToScreenPoint(chest));
    Image zoomed = Image::Filled(Vector2Int(2 * half * zoom));
    for (int y = 0; y < zoomed.size.y; ++y) {
        for (int x = 0; x < zoomed.size.x; ++x) {
            const int fromX = static_cast<int>(centre.x) - half + x / zoom;
            const int fromY = static_cast<int>(centre.y) - half + y / zoom;
            if (fromX >= 0 && fromY >= 0 && fromX < picture.size.x && fromY < picture.size.y) {
                zoomed.At(x, y) = picture.At(fromX, fromY);
            }
        }
    }
    return zoomed;
}

/// Measures his body, without the ring at his feet, and keeps the picture, its marked copy and a
/// close look at him beside each other.
Sighting LookAndKeep(const std::filesystem::path& file) {
    SightPictures pictures;
    const Sighting sighting = LookAt(*PartOfPlayer("Graphic"), file.empty() ? nullptr : &pictures);
    if (!file.empty()) {
        pictures.picture.SavePng(file);
        std::filesystem::path stem = file;
        stem.replace_extension();
        pictures.marked.SavePng(std::filesystem::path(stem).concat("-covered.png"));
        ZoomedOnPlayer(pictures.picture).SavePng(std::filesystem::path(stem).concat("-zoom.png"));
    }
    return sighting;
}

void LookAtBuilder(Simulation&, const Arguments& arguments) {
    const Sighting sighting = LookAndKeep(arguments.Text(0));
    fmt::print("{:.1f}% of the builder's {} pixels are covered\n", sighting.CoveredShare() * 100,
               sighting.figure);
    std::fflush(stdout);
}

/// The screen as it is, the HUD and its toasts too, and a close look at him on it beside it.
void TakeCloseUp(Simulation&, const Arguments& arguments) {
    const std::filesystem::path file = arguments.Text(0);
    const Image picture = Graphics::Capture();
    picture.SavePng(file);
    std::filesystem::path stem = file;
    stem.replace_extension();
    ZoomedOnPlayer(picture).SavePng(stem.concat("-zoom.png"));
}

struct Stop {
    Spot spot;
    double covered;
};

/// Measures him where he stands, and keeps the picture in the folder, if there is one.
class Watch {
public:
    explicit Watch(std::filesystem::path folder) : _folder(std::move(folder)) {
        if (!_folder.empty()) {
            std::filesystem::create_directories(_folder);
        }
    }

    void Look(Spot spot) {
        const std::string name = fmt::format("{:03}-{}", ++_looks, NameOf(spot));
        const Sighting sighting = LookAndKeep(_folder.empty() ? "" : _folder / (name + ".png"));
        stops.push_back({spot, sighting.CoveredShare()});
        fmt::print("{} at {:.0f} s: {:.1f}% of the builder covered\n", name, Time::SinceSceneLoad(),
                   sighting.CoveredShare() * 100);
    }

    bool HasStoppedAt(Spot spot) const {
        return std::ranges::any_of(stops, [spot](const Stop& stop) { return stop.spot == spot; });
    }

    std::vector<Stop> stops;

private:
    std::filesystem::path _folder;
    int _looks = 0;
};

/// A place on the ground behind the building, as the camera sees it, where he can stand.
std::optional<Vector3> PlaceBehind(const Building& building) {
    const Ref<Camera> camera = CameraHandler::MainCamera();
    const Bounds bounds = *building.GetBounds();
    const Vector3 away = glm::normalize(Horizontal(camera->GetNode()->Forward()));
    const Vector3 extents = bounds.Extents();
    const float depth = glm::abs(away.x) * extents.x + glm::abs(away.z) * extents.z;
    const Vector3 behind = Horizontal(bounds.center) + away * (depth + behindWalls);
    const std::optional<Vector3> place = NavMesh::SamplePosition(behind, behindLeeway);
    if (!place || Walker::WayLength(*place) == infinity || !HidesFromCamera(building, *place)) {
        return std::nullopt;
    }
    return place;
}

/// Walks behind the nearest built building that the camera sees and he has not stood behind yet,
/// and looks once he stands still.
void StandBehindABuilding(Simulation& simulation, Autoplayer& player, Watch& watch,
                          std::set<const Building*>& visited) {
    const Ref<Camera> camera = CameraHandler::MainCamera();
    std::vector<Ref<Building>> built = BuiltBuildings();
    std::erase_if(built, [&](const Ref<Building>& building) {
        return visited.contains(building.Get()) || !camera->Sees(*building->GetBounds());
    });
    std::ranges::sort(built, {}, [](const Ref<Building>& building) {
        return Walker::WayLength(building->Position());
    });
    for (const Ref<Building>& building : built) {
        visited.insert(building.Get());
        const std::optional<Vector3> place = PlaceBehind(*building);
        if (!place) {
            continue;
        }
        try {
            player.WalkTo(*place);
        } catch (const std::runtime_error&) {
            continue;
        }
        simulation.RunFor(settleSeconds);
        if (Walker::HasControl() && IsBehindABuilding(Walker::PlayerPosition())) {
            watch.Look(Spot::BehindBuilding);
        }
        return;
    }
}

/// A fire, a virus or a thief, in turn, near him.
void StartTrouble(int turn) {
    const Ref<UIDebug> panel = UIManager::GetModule<UIDebug>();
    if (!panel) {
        return;
    }
    switch (turn % 3) {
    case 0:
        panel->FireClosestBuilding();
        break;
    case 1:
        panel->VirusClosestBuilding();
        break;
    default:
        panel->SpawnRaccoon();
        break;
    }
}

void Report(std::span<const Stop> stops) {
    std::map<Spot, std::vector<double>> bySpot;
    for (const Stop& stop : stops) {
        bySpot[stop.spot].push_back(stop.covered);
    }
    for (const auto& [spot, shares] : bySpot) {
        const double sum = std::accumulate(shares.begin(), shares.end(), 0.0);
        fmt::print("{}: stopped at {}, {:.1f}% covered on average, {:.1f}% at most\n", NameOf(spot),
                   shares.size(), sum / shares.size() * 100, std::ranges::max(shares) * 100);
    }
    std::fflush(stdout);
}

/// Plays, and steps onto the offers too. Wherever the builder stops at a pile, an offer's pad, a
/// ruin's pad, a trouble or behind a building, it measures how much of him is covered: at a ruin's
/// pad, a trouble and behind a building once what fades over him has done so, elsewhere at once,
/// since an offer's popup opens as he stands still and he soon leaves a pile. Every so often it
/// takes him behind a building, and starts a trouble while none has come. Fails when a measure is
/// above the bound, or when he never stopped at one of the five.
void WatchTheBuilder(Simulation& simulation, const Arguments& arguments) {
    const double end = Time::PreciseRealNow() + arguments.Number(0);
    const float bound = arguments.Number(1);
    Watch watch(arguments.Count() > 2 ? arguments.Text(2) : "");

    const auto watchStop = [&](const Errand& errand, float secondsThere) {
        const Spot spot = SpotAt(errand);
        if (spot == Spot::Elsewhere) {
            return true;
        }
        const bool settles =
            spot == Spot::RuinPad || spot == Spot::Trouble || spot == Spot::BehindBuilding;
        if ((settles && secondsThere < settleSeconds) || !Walker::HasControl()) {
            return false;
        }
        watch.Look(spot);
        return true;
    };

    Autoplayer player(simulation);
    player.VisitOffers();
    player.WatchStops(watchStop);
    std::set<const Building*> visited;
    int troubles = 0;
    while (Time::PreciseRealNow() < end) {
        const double detour = std::min(end, Time::PreciseRealNow() + detourEvery);
        player.PlayUntil([detour] { return Time::PreciseRealNow() >= detour; });
        if (Time::PreciseRealNow() >= end) {
            break;
        }
        if (Walker::HasControl()) {
            StandBehindABuilding(simulation, player, watch, visited);
        }
        if (!watch.HasStoppedAt(Spot::Trouble)) {
            StartTrouble(troubles++);
        }
    }
    Report(watch.stops);

    for (const Spot spot : measuredSpots) {
        if (!watch.HasStoppedAt(spot)) {
            throw std::runtime_error(fmt::format("the builder never stopped at: {}", NameOf(spot)));
        }
    }
    for (const Stop& stop : watch.stops) {
        if (stop.covered > bound) {
            throw std::runtime_error(fmt::format("{:.1f}% of the builder is covered at a stop ({})",
                                                 stop.covered * 100, NameOf(stop.spot)));
        }
    }
}

[[maybe_unused]] const bool hasSightCommands = AddCommands({
    {"sight FILE.png", LookAtBuilder},
    {"closeup FILE.png", TakeCloseUp,
     "a shot of the screen, and beside it FILE-zoom.png: the part around the builder, enlarged"},
    {"sightings SECONDS BOUND [FOLDER]", WatchTheBuilder},
});

} // namespace
} // namespace sim
