/*
 * Maps the promotion server's JSON to lines and derives from each line the name of its creative's
 * file. The loader drops lines whose HasUsableId is false before it calls GetLocalName, since the
 * id goes into that name unchanged.
 */
#include "sdk/promo/CrossPromoResponse.h"

namespace sdk {

CrossPromoResponseLine::Price CrossPromoResponseLine::Price::FromValue(const Value& token) {
    const std::optional<double> number = token.ToDouble();
    return {number ? *number : token.AsDouble()};
}

void CrossPromoResponseLine::Describe(Type<CrossPromoResponseLine>& type) {
    type.Field("external_id", &CrossPromoResponseLine::ExternalId);
    type.Field("app_title", &CrossPromoResponseLine::AppTitle);
    type.Field("app_store_id", &CrossPromoResponseLine::AppStoreId);
    type.Field("app_scheme", &CrossPromoResponseLine::AppScheme);
    type.Field("click_url", &CrossPromoResponseLine::ClickUrl);
    type.Field("impression_url", &CrossPromoResponseLine::ImpressionUrl);
    type.Field("result_url", &CrossPromoResponseLine::ResultUrl);
    type.Field("creative_text", &CrossPromoResponseLine::CreativeText);
    type.Field("creative_button", &CrossPromoResponseLine::CreativeButton);
    type.Field("creative_type", &CrossPromoResponseLine::CreativeType);
    type.Field("creative_url", &CrossPromoResponseLine::CreativeUrl);
    type.Field("hasCatalog", &CrossPromoResponseLine::HasCatalog);
    type.Field("catalogParams", &CrossPromoResponseLine::CatalogParams);
    type.Field("cpm", &CrossPromoResponseLine::Cpm);
}

std::string CrossPromoResponseLine::GetLocalName() const {
    // The id 42 gives crosspromo_42.mp4 for a video and crosspromo_42 for any other type. The
    // loader cuts the id back out of the video form, so both places have to change together.
    return "crosspromo_" + ExternalId + (CreativeType == "video" ? ".mp4" : "");
}

bool CrossPromoResponseLine::HasUsableId() const {
    // The parameter is unsigned so that the bytes of non-ASCII letters, from 0x80 up, do not turn
    // negative and count as control characters.
    const auto isUnsafe = [](unsigned char character) {
        return character == '/' || character == '\\' || character < ' ' || character == 0x7F;
    };
    return !ExternalId.empty() && std::ranges::none_of(ExternalId, isUnsafe);
}

void CrossPromoResponse::Describe(Type<CrossPromoResponse>& type) {
    type.Field("lines", &CrossPromoResponse::Lines);
}

} // namespace sdk
