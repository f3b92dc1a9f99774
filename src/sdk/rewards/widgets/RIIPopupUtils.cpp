/*
 * Turns a reference into a sprite and looks after the lifetime of downloaded ones. A web address
 * starts a routine that fetches, decodes and wraps the picture, and any other reference is looked
 * up among the built-in assets. A downloaded sprite carries a fixed name, by which Discard later
 * tells it from a built-in one, so code that holds such a sprite must not rename it.
 */
#include "sdk/rewards/widgets/RIIPopupUtils.h"

#include "engine/base/Text.h"
#include "engine/graphics/Texture.h"
#include "sdk/core/NetworkService.h"
#include "sdk/core/ZKHost.h"
#include "sdk/core/ZorvanKitDebug.h"

namespace sdk {
namespace {

constexpr std::string_view builtInPrefix = "res:";
constexpr std::string_view downloadedName = "(downloaded)";
// 8 << 20 is 8,388,608 bytes. The pixels have a bound of their own, because a small compressed
// file can unpack into a very large picture.
constexpr std::size_t mostImageBytes = 8 << 20;
constexpr int mostImagePixels = 2048 * 2048;

struct ImageDownload {
    std::optional<Image> image;
    std::string error;
};

ImageDownload DecodeDownload(const HttpResponse& response) {
    if (!response.IsSuccess()) {
        return {.error = response.outcome == HttpOutcome::answered
                             ? fmt::format("HTTP {}", response.status)
                             : response.error};
    }
    // The error text is filled in even when decoding succeeds; DownloadSprite reads it only if
    // there is no image.
    return {Image::Decode(response.body, mostImagePixels), "Not a picture, or too large a one"};
}

Routine DownloadSprite(std::string url, Callback<Ref<Sprite>> onLoaded) {
    // Shared, because both the response handler and this routine need the result, and neither has
    // to outlive the other.
    const auto download = std::make_shared<ImageDownload>();
    const auto decode = [download](const HttpResponse& response) {
        *download = DecodeDownload(response);
    };
    co_await UntilCompleted(Http::Send({.url = url, .byteCap = mostImageBytes}, decode));

    if (!download->image) {
        ZorvanKitDebug::LogError("Image load failed: " + url + "\n" + download->error +
                                 ", url: " + url);
        onLoaded({});
    } else if (onLoaded) {
        // Reached only with a callback to receive the sprite, so no texture is created that nobody
        // could release.
        const Ref<Texture> texture =
            Texture::Create(std::move(*download->image), onLoaded.GetOwner());
        const Ref<Sprite> sprite = Sprite::Create(texture, texture);
        sprite->SetName(std::string(downloadedName));
        onLoaded(sprite);
    }
}

} // namespace

void RIIPopupUtils::LoadSprite(const std::string& reference, Callback<Ref<Sprite>> onLoaded) {
    if (reference.starts_with("http:") || reference.starts_with("https:")) {
        ZKHost::Instance()->Start(DownloadSprite(reference, std::move(onLoaded)));
        return;
    }

    // The prefix is optional: "res:icons/coin" and "icons/coin" both look up "icons/coin".
    const std::size_t pathStart = reference.starts_with(builtInPrefix) ? builtInPrefix.size() : 0;
    onLoaded(FindBuiltIn<Sprite>(reference.substr(pathStart)));
}

void RIIPopupUtils::SetPicture(UiImage& image, Ref<Sprite> picture) {
    // The new picture is in place before the old one is released, so the image does not point at a
    // freed texture. Setting the same picture again must not free it, hence the comparison.
    const Ref<Sprite> old = std::exchange(image.sprite, picture);
    if (old != picture) {
        Discard(old);
    }
}

void RIIPopupUtils::Discard(Ref<Sprite> picture) {
    if (picture && picture->Name() == downloadedName) {
        Assets::Release(picture->Region(1).texture);
    }
}

bool RIIPopupUtils::StaysInFolder(std::string_view path) {
    // Refuses a blank path, a leading slash, a zero byte and ".." anywhere, so a name such as
    // "icons..old" is turned down as well.
    return !text::Trim(path).empty() && !path.starts_with('/') && !text::Contains(path, "..") &&
           path.find('\0') == std::string_view::npos;
}

} // namespace sdk
