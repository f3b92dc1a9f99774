#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

/// How much the promotion's creatives may take of the data folder. The server names them, so each
/// answer could otherwise fill the disk: it may name any number, each up to a request's cap.
class CreativeCache {
public:
    /// Each line's file, a video's with its extension and any other creative's with none.
    static constexpr std::string_view filePattern = "crosspromo_*";

    static constexpr int mostFiles = 8;
    static constexpr std::uintmax_t mostBytes = 64 << 20;

    /// The files in the cache now.
    static CreativeCache Measure();

    /// The files to remove so that the rest keeps within the bounds: the oldest go first.
    static std::vector<std::string> PastTheBounds();

    bool HasRoomFor(std::uintmax_t bytes) const;

    /// Zero when no other file may be added; otherwise how large it may be.
    std::uintmax_t RoomInBytes() const;

    void Add(std::uintmax_t bytes);

private:
    int _files = 0;
    std::uintmax_t _bytes = 0;
};

} // namespace sdk
