#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// One of the publisher's other apps, as the promotion server describes it.
struct CrossPromoResponseLine {
    /// A number, which the server may also send as a text.
    struct Price {
        static Price FromValue(const Value& token);
        Value ToValue() const { return amount; }

        double amount = 0;
    };

    static void Describe(Type<CrossPromoResponseLine>& type);

    /// The name of its creative's file in the data folder.
    std::string GetLocalName() const;

    /// Whether its id can be a part of that name.
    bool HasUsableId() const;

    bool IsReady() const { return WasLoaded && !WasInstalled; }

    std::string ExternalId;
    std::string AppTitle;
    std::string AppStoreId;
    std::string AppScheme;
    std::string ClickUrl; ///< Already has a query.
    std::string ImpressionUrl;
    std::string ResultUrl; ///< Opened after a tap, in place of the store's page.
    std::string CreativeText;
    std::string CreativeButton;
    std::string CreativeType;
    std::string CreativeUrl;
    bool HasCatalog = false;
    std::string CatalogParams;
    Price Cpm;

    // As found at start-up.
    bool WasLoaded = false;
    bool WasInstalled = false;
};

struct CrossPromoResponse {
    static void Describe(Type<CrossPromoResponse>& type);

    std::vector<CrossPromoResponseLine> Lines;
};

} // namespace sdk
