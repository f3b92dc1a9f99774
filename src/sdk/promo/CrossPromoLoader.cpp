/*
 * Prepares the promotion's creatives once at start-up. Load clears out old files, sends the server
 * the ids of the videos already on disk, and turns the answer into lines. It then deletes files
 * that no line uses, downloads the missing ones and marks each line as loaded or installed. The
 * steps pass their results on through lines and _cachedFiles, so their order matters. Failures to
 * delete, save or parse are reported through HandleError and do not stop the routine.
 */
#include "sdk/promo/CrossPromoLoader.h"

#include "engine/base/Text.h"
#include "engine/platform/Files.h"
#include "engine/types/Record.h"
#include "sdk/core/FileSystemService.h"
#include "sdk/core/NetworkService.h"
#include "sdk/core/ZKBridgeManager.h"
#include "sdk/core/ZKManager.h"
#include "sdk/core/ZorvanKitDebug.h"
#include "sdk/promo/CreativeCache.h"

namespace sdk {
namespace {

using PromoLine = CrossPromoResponseLine;

constexpr int loadTimeout = 3;
// Numbers drawn between these two have nine digits. They make the address differ from one request
// to the next, so that a stored answer is not served in place of a new one.
constexpr int leastCacheBuster = 100'000'000;
constexpr int cacheBusterLimit = 900'000'000;

// This has to agree with CreativeCache::filePattern and with GetLocalName, which write the same
// prefix out for themselves.
constexpr std::string_view cachePrefix = "crosspromo_";
constexpr std::string_view videoExtension = ".mp4";

/// Only a video counts as a cached creative in the request: a picture is fetched again.
std::optional<std::string> IdOfCachedVideo(std::string_view name) {
    if (!name.ends_with(videoExtension)) {
        return std::nullopt;
    }
    // The prefix is cut without a check, so the name must come from a listing by
    // CreativeCache::filePattern. For example, crosspromo_42.mp4 gives 42.
    name.remove_prefix(cachePrefix.size());
    name.remove_suffix(videoExtension.size());
    return std::string(name);
}

std::string RequestAddress(const DeviceFacts& facts) {
    // Facts that the device does not give are sent as empty parameters. Each call draws a new
    // number for `_`, so two calls give different addresses.
    const RuntimeInfo device = ZKManager::RuntimeInfo();
    return fmt::format("{}/promo/v1?bundle={}&os=android&idfa={}&device_id={}&lang={}&zorvankit={}"
                       "&_={}&memory={}&device_os={}&device_name={}",
                       facts.promoEndpoint, facts.packageId, device.idfa.value_or(""),
                       device.idfv.value_or(""), device.language.value_or(""), ZKManager::Version,
                       Random::Shared().Range(leastCacheBuster, cacheBusterLimit), facts.memoryMb,
                       Http::Escape(facts.operatingSystem),
                       Http::Escape(device.deviceModel.value_or("")));
}

void DeleteCreative(const std::string& name) {
    try {
        // A file that cannot be deleted is reported and left, so that the loops over names go on
        // to the next one.
        Files::Delete(name);
    } catch (const std::exception& error) {
        HandleError("Removing creatives from cache exception " + WithTrace(error));
    }
}

bool SaveCreative(const PromoLine& line, const std::string& bytes) {
    try {
        return FileSystemService(line.GetLocalName()).SaveFile(bytes);
    } catch (const std::exception& error) {
        HandleError(fmt::format(
            "[DownloadCrossPromoCreatives] Error saving file. Line: {0}, Exception: {1}",
            line.CreativeUrl, error.what()));
        return false;
    }
}

/// `titles` maps ids to titles.
void TrackTitles(const std::string& event, const Value& titles, const std::string& fallback,
                 std::string_view label) {
    try {
        // The event is sent even when there is nothing to list, with the fallback text in place of
        // the JSON.
        const std::string words = titles.Size() > 0 ? WriteJson(titles) : fallback;
        ZKBridgeManager::TrackEvent({.name = event, .extra1 = words});
        ZorvanKitDebug::Log(fmt::format("[CrossPromo] {}: - {}", label, words));
    } catch (const std::exception& error) {
        HandleError(fmt::format("[TrackEvent]:{0}] exception: {1}", event, error.what()));
    }
}

// Keeps the order of first appearance and skips empty texts: the titles A, an empty one, B and A
// give A and B.
std::vector<std::string> DistinctTexts(const std::vector<PromoLine*>& group,
                                       std::string PromoLine::* field) {
    std::vector<std::string> texts;
    for (const PromoLine* line : group) {
        if (!(line->*field).empty() && std::ranges::count(texts, line->*field) == 0) {
            texts.push_back(line->*field);
        }
    }
    return texts;
}

} // namespace

void HandleError(const std::string& message, const std::string& extra) {
    ZorvanKitDebug::LogError("[CrossPromo]" + message);
    ZKBridgeManager::TrackEvent(
        {.name = "zk_engine_exception", .extra1 = message, .extra2 = extra});
}

Routine CrossPromoLoader::Load() {
    // GetLocalName never gives a name with this prefix, and CreativeCache::filePattern does not
    // match it, so no line could use these files and the listing of the cache would miss them.
    for (const std::string& name : Files::List("zorvanpromo_*")) {
        DeleteCreative(name);
    }
    // Trimming comes before ListCache, so that the request does not name a video that is about to
    // go. Both clean-ups stand above the endpoint check and so run without an endpoint too.
    for (const std::string& name : CreativeCache::PastTheBounds()) {
        Log::Warning("[CrossPromo] {} is removed: the creatives may be {} files of {} MB in all",
                     name, CreativeCache::mostFiles, CreativeCache::mostBytes >> 20);
        DeleteCreative(name);
    }

    const DeviceFacts facts = ZKBridgeManager::Ask(&INativeSdk::GetDeviceFacts);
    if (facts.promoEndpoint.empty()) {
        co_return;
    }
    ZorvanKitDebug::Log("Getting cross promo config from " + RequestAddress(facts));

    const auto answer = std::make_shared<NetworkService::Answer>();
    // ListCache does more than build the request's body: it also fills _cachedFiles, which
    // RemoveStaleCreatives reads after the answer.
    co_await UntilCompleted(NetworkService::Post(RequestAddress(facts), loadTimeout, ListCache(),
                                                 NetworkService::Into(answer)));
    if (answer->data.empty()) {
        co_return;
    }

    if (ReadLines(answer->data)) {
        // Stale files go first, so that the space they held is free when the downloads measure the
        // cache. The check comes last because it looks on disk for what the downloads have saved.
        RemoveStaleCreatives();
        co_await DownloadCrossPromoCreatives();
        CheckAppInstalledAndCachedCreatives();
    }
    // Set last, because CrossPromoService gives out pointers into lines once this is true. By then
    // the lines are complete and their flags are set.
    hasAnswer = true;
}

std::string CrossPromoLoader::ListCache() {
    Value ids = Value::List();
    _cachedFiles = Files::List(CreativeCache::filePattern);
    for (const std::string& name : _cachedFiles) {
        std::optional<std::string> id = IdOfCachedVideo(name);
        if (id && std::ranges::count(_cachedExternalIds, *id) == 0) {
            ids.Append(_cachedExternalIds.emplace_back(std::move(*id)));
        }
    }
    // With no cached video the body is an empty text, not an empty JSON list.
    return ids.Size() > 0 ? WriteJson(ids) : "";
}

bool CrossPromoLoader::ReadLines(const std::string& body) {
    Value ids;
    try {
        // A body of JSON null is not an error: lines stays as it was and the result is still true.
        if (!ParseJson(body).IsNull()) {
            lines = FromJson<CrossPromoResponse>(body).Lines;
            ids = Value::List();
        }
    } catch (const DataError& error) {
        HandleError(fmt::format("Error parsing response. Message: {0}, Data Size: {1}",
                                error.what(), body.size()));
        return false;
    }

    // The id becomes part of a file name, so unusable ones have to go before GetLocalName is used
    // on any line. An id such as a/b would otherwise point into another folder.
    std::erase_if(lines, [](const Line& line) { return !line.HasUsableId(); });
    for (const Line& line : lines) {
        ids.Append(line.ExternalId);
    }
    ZKBridgeManager::TrackEvent({.name = "cross_config", .extra1 = WriteJson(ids)});
    ZorvanKitDebug::Log("Cross config: - " + WriteJson(ids));
    return true;
}

void CrossPromoLoader::RemoveStaleCreatives() const {
    // An answer without lines leaves the cache alone instead of emptying it.
    if (lines.empty()) {
        return;
    }
    for (const std::string& name : _cachedFiles) {
        // Whole names are compared, so a creative that changes from video to picture under the id
        // 42 makes crosspromo_42.mp4 stale, as the line now asks for crosspromo_42.
        if (std::ranges::count(lines, name, &Line::GetLocalName) == 0) {
            DeleteCreative(name);
        }
    }
}

Routine CrossPromoLoader::DownloadCrossPromoCreatives() {
    if (lines.empty()) {
        ZorvanKitDebug::LogWarning("[CrossPromo][DownloadCrossPromoCreatives] lines is empty");
        co_return;
    }

    Value downloaded;
    CreativeCache cache = CreativeCache::Measure();
    bool isCacheFull = false;
    for (const std::vector<Line*>& group : GroupById()) {
        // One download serves the whole group, as lines with the same id and type share one file
        // name.
        const Line& line = *group.front();
        if (line.WasInstalled) {
            ZorvanKitDebug::Log("app_title: " + line.AppTitle + " with " + line.ExternalId +
                                " already installed.");
            continue;
        }
        if (Files::Exists(line.GetLocalName())) {
            continue;
        }
        // The room is also the byte cap of the request, so a download cannot take more than the
        // cache has left. Only when the cache's room is the smaller of the two does an answer that
        // is too long say anything about the cache.
        const std::uintmax_t room =
            std::min<std::uintmax_t>(cache.RoomInBytes(), HttpRequest::defaultByteCap);
        if (room == 0 || isCacheFull) {
            Log::Warning("[CrossPromo] The creative of {} is not downloaded: the cache is full",
                         line.ExternalId);
            continue;
        }

        const auto answer = std::make_shared<NetworkService::Answer>();
        co_await UntilCompleted(NetworkService::GetAsByteArray(line.CreativeUrl, loadTimeout,
                                                               NetworkService::Into(answer), room));
        if (answer->data.empty()) {
            ZorvanKitDebug::LogError(fmt::format(
                "Download error: {0}. (external_id: {1}, creative_url: {2}).",
                text::TrueOrFalse(!answer->error.empty()), line.ExternalId, line.CreativeUrl));
            // One that did not fit in the room left is cut short, and every later line would be
            // too: the cache counts as full until the next start. Any other failure is the line's
            // own.
            isCacheFull =
                answer->outcome == HttpOutcome::tooLong && room < HttpRequest::defaultByteCap;
        } else if (SaveCreative(line, answer->data)) {
            // The tally grows only by what was really saved, which keeps the next line's room
            // right without measuring the folder again.
            cache.Add(answer->data.size());
            downloaded.Set(line.ExternalId, line.AppTitle);
        }
    }
    TrackTitles("cross_downloaded", downloaded, "No downloaded cross promo creatives",
                "Download creatives");
}

// An exception ends the check but not the start-up. Lines not reached by then keep WasLoaded false
// and so are not ready.
void CrossPromoLoader::CheckAppInstalledAndCachedCreatives() try {
    if (lines.empty()) {
        ZorvanKitDebug::LogWarning(
            "[CrossPromo][CheckAppInstalledAndCachedCreatives] Cross promo lines are empty.");
        return;
    }

    Value installed;
    Value cached;
    for (const std::vector<Line*>& group : GroupById()) {
        // One installed scheme is enough for the group, and a group without any scheme counts as
        // not installed.
        const bool isInstalled = std::ranges::any_of(DistinctTexts(group, &Line::AppScheme),
                                                     ZKBridgeManager::IsAppInstalled);
        const bool isCached = std::ranges::any_of(
            group, [](const Line* line) { return Files::Exists(line->GetLocalName()); });
        // Every line of the id gets the same flags, so IsReady cannot differ between lines that
        // promote the same app.
        for (Line* line : group) {
            line->WasInstalled = isInstalled;
            line->WasLoaded = isCached;
        }

        const std::string title = text::Join(DistinctTexts(group, &Line::AppTitle), ", ");
        if (isInstalled) {
            installed.Set(group.front()->ExternalId, title);
        }
        if (isCached) {
            cached.Set(group.front()->ExternalId, title);
        }
    }
    TrackTitles("cross_installed", installed, "No installed apps", "Installed apps");
    TrackTitles("cross_cached", cached, "No cached creatives", "Cached creatives");
} catch (const std::exception& error) {
    HandleError(fmt::format("[CheckAppInstalledAndCachedCreatives] Exception: {0}", error.what()));
}

std::vector<std::vector<CrossPromoResponseLine*>> CrossPromoLoader::GroupById() {
    std::vector<std::vector<Line*>> groups;
    std::unordered_map<std::string_view, std::size_t> groupOfId;
    for (Line& line : lines) {
        const auto [entry, isNew] = groupOfId.try_emplace(line.ExternalId, groups.size());
        if (isNew) {
            groups.emplace_back();
        }
        groups[entry->second].push_back(&line);
    }
    return groups;
}

} // namespace sdk
