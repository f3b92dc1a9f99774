#pragma once

#include "sdk/promo/CrossPromoResponse.h"

namespace sdk {

/// Logs an error of the promotion, and sends it as an analytics event.
void HandleError(const std::string& message, const std::string& extra = "");

/// The promotion's start-up: asks the server which apps to promote, brings the cache of their
/// creatives up to date, and finds out which can be shown.
class CrossPromoLoader {
public:
    /// Does nothing without an endpoint.
    Routine Load();

    /// Keeps the lines of the server's answer that have a usable id, and tracks their ids. An
    /// answer that cannot be read is reported, and gives false.
    bool ReadLines(const std::string& body);

    /// False for good after a request that failed.
    bool hasAnswer = false;
    std::vector<CrossPromoResponseLine> lines;

private:
    using Line = CrossPromoResponseLine;

    /// The ids of the creatives in the cache, videos or not, as a JSON list.
    std::string ListCache();
    /// Those that no line of the answer would show.
    void RemoveStaleCreatives() const;
    Routine DownloadCrossPromoCreatives();
    void CheckAppInstalledAndCachedCreatives();

    /// The lines of each id, in the order that the ids first appear.
    std::vector<std::vector<Line*>> GroupById();

    std::vector<std::string> _cachedExternalIds;
    std::vector<std::string> _cachedFiles;
};

} // namespace sdk
