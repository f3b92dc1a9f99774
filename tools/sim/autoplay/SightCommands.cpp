// Commands that measure how much of the builder the picture hides where he stops.
#include "engine/base/Text.h"
#include "framework/registry/DiNodeExternal.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/offers/pickups/PlayerImpact.h"
#include "sim/Script.h"
#include "sim/Sight.h"
#include "sim/autoplay/Autoplayer.h"
#include "sim/autoplay/Walker.h"

#include <map>
#include <numeric>

namespace sim {

using namespace engine;
using namespace game;

namespace {

/// By then the price bubbles that fade over him at a ruin's pad have done so. Nothing fades at a
/// pile, and he leaves one sooner than this once he has taken what it holds.
constexpr float settleSeconds = 0.5f;

/// How near an errand's place is to what it was chosen for.
constexpr float samePlace = 0.1f;

enum class Spot { Elsewhere, Pile, OfferPad, RuinPad };

std::string_view NameOf(Spot spot) {
    switch (spot) {
    case Spot::Pile:
        return "pile";
    case Spot::OfferPad:
        return "offer-pad";
    case Spot::RuinPad:
        return "ruin-pad";
    case Spot::Elsewhere:
        break;
    }
    return "elsewhere";
}

bool IsAt(Vector3 place, Vector3 thing) {
    return glm::length(Horizontal(place - thing)) < samePlace;
}

/// What an errand's place was chosen for.
Spot SpotAt(Vector3 place) {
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

/// Measures his body, without the ring at his feet, and keeps the picture and its marked copy
/// beside each other.
Sighting LookAndKeep(const std::filesystem::path& file) {
    SightPictures pictures;
    const Sighting sighting = LookAt(*PartOfPlayer("Graphic"), file.empty() ? nullptr : &pictures);
    if (!file.empty()) {
        pictures.picture.SavePng(file);
        std::filesystem::path markedFile = file;
        pictures.marked.SavePng(markedFile.replace_extension().concat("-covered.png"));
    }
    return sighting;
}

void LookAtBuilder(Simulation&, const Arguments& arguments) {
    const Sighting sighting = LookAndKeep(arguments.Text(0));
    fmt::print("{:.1f}% of the builder's {} pixels are covered\n", sighting.CoveredShare() * 100,
               sighting.figure);
    std::fflush(stdout);
}

struct Stop {
    Spot spot;
    double covered;
};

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

/// Plays, and steps onto the offers too. Wherever the builder stops at a pile, an offer's pad or
/// a ruin's pad, it measures how much of him is covered: at a ruin's pad once its price bubble
/// has faded, elsewhere at once, since an offer's popup opens as he stands still and he soon
/// leaves a pile. Fails when a measure is above the bound, or when he never stopped at one of the
/// three.
void WatchTheBuilder(Simulation& simulation, const Arguments& arguments) {
    const double end = Time::PreciseRealNow() + arguments.Number(0);
    const float bound = arguments.Number(1);
    const std::filesystem::path folder = arguments.Count() > 2 ? arguments.Text(2) : "";
    if (!folder.empty()) {
        std::filesystem::create_directories(folder);
    }

    std::vector<Stop> stops;
    int looks = 0;
    const auto watch = [&](const Errand& errand, float secondsThere) {
        const Spot spot = SpotAt(errand.place);
        if (spot == Spot::Elsewhere) {
            return true;
        }
        if ((spot == Spot::RuinPad && secondsThere < settleSeconds) || !Walker::HasControl()) {
            return false;
        }

        const std::string name = fmt::format("{:03}-{}", ++looks, NameOf(spot));
        const Sighting sighting = LookAndKeep(folder.empty() ? "" : folder / (name + ".png"));
        stops.push_back({spot, sighting.CoveredShare()});
        fmt::print("{} at {:.0f} s: {:.1f}% of the builder covered\n", name, Time::SinceSceneLoad(),
                   sighting.CoveredShare() * 100);
        return true;
    };

    Autoplayer player(simulation);
    player.VisitOffers();
    player.WatchStops(watch);
    player.PlayUntil([end] { return Time::PreciseRealNow() >= end; });
    Report(stops);

    for (const Spot spot : {Spot::Pile, Spot::OfferPad, Spot::RuinPad}) {
        if (std::ranges::none_of(stops, [spot](const Stop& stop) { return stop.spot == spot; })) {
            throw std::runtime_error(fmt::format("the builder never stopped at: {}", NameOf(spot)));
        }
    }
    for (const Stop& stop : stops) {
        if (stop.covered > bound) {
            throw std::runtime_error(fmt::format("{:.1f}% of the builder is covered at a stop ({})",
                                                 stop.covered * 100, NameOf(stop.spot)));
        }
    }
}

[[maybe_unused]] const bool hasSightCommands = AddCommands({
    {"sight FILE.png", LookAtBuilder},
    {"sightings SECONDS BOUND [FOLDER]", WatchTheBuilder},
});

} // namespace
} // namespace sim
