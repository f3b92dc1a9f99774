/*
 * Keeps count of how often the player was asked for a rating, and lets the window open only while
 * that count is below the limit. The counters are read from preferences at creation and live in
 * memory from then on; `Store` writes them back when the user data is saved. `SetStar` chooses the
 * rating, and `Hide` reports it and settles the count, whether it was reached through `RateUs` or
 * called directly.
 */
#include "framework/screens/UIRateUs.h"

#include "engine/base/Text.h"
#include "engine/platform/Addresses.h"
#include "engine/platform/Preferences.h"
#include "framework/config/Settings.h"
#include "framework/functions/Utilities.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "sdk/core/ZorvanKit.h"

namespace Nerith::Core {
namespace {

constexpr float secondsInDay = 86400;
constexpr int topRating = 5;

} // namespace

SKERRY_REGISTER(UIRateUs);

void UIRateUs::Describe(Type<UIRateUs>& type) {
    type.Base<UIScreen>();
    type.Field("rateUsButton", &UIRateUs::rateUsButton).Required();
    type.Field("stars", &UIRateUs::stars).Required();
    type.Operation("SetStar", &UIRateUs::SetStar);
    type.Operation("RateUs", &UIRateUs::RateUs);
}

bool UIRateUs::IsRateUsFirstTimeShown() {
    return Preferences::HasKey("RateUs_FirstShown");
}

// The event carries -1 here, which sets it apart from the ratings from 0 up that `Hide` sends.
bool UIRateUs::ShowIOSRateUs() {
    ZorvanKit::showRateAppPopup();
    ZorvanKit::trackEvent("rate_us", -1);
    return false;
}

void UIRateUs::InitializeRateUs() {
    User::GetData()->onDataSaved.Add(this, &UIRateUs::Store);

    daysPassed = Preferences::GetInt("RateUs_DaysPassed");
    timestamp = Preferences::GetString("RateUs_TimeStamp");
    totalCount = Preferences::GetInt("RateUs_Attempts");

    // A timestamp that does not parse counts no day and is only replaced by the present time.
    // After 90000 seconds a count of 2 becomes 3; a longer absence also adds just one.
    const std::optional<double> since = text::ParseDouble(timestamp);
    const bool dayHasPassed = since && Utilities::SecondsPassedFromTimestamp(*since) > secondsInDay;
    if (dayHasPassed) {
        daysPassed = TruncateToInt(daysPassed + 1.0);
    }
    if (dayHasPassed || !since) {
        timestamp = text::Shortest(Utilities::GetTimestamp());
    }
}

void UIRateUs::Store() const {
    Preferences::SetInt("RateUs_DaysPassed", daysPassed);
    Preferences::SetString("RateUs_TimeStamp", timestamp);
    Preferences::SetInt("RateUs_Attempts", totalCount);
}

void UIRateUs::Show() {
    if (RateUsAvaialble()) {
        Preferences::SetInt("RateUs_FirstShown", 1);
        UIScreen::Show();
    }
}

void UIRateUs::SetStar(int index) {
    // An index of 3 lights stars 0, 1 and 2 and turns the others off.
    for (int star = 0; star < std::ssize(stars); ++star) {
        stars[star]->SetActive(star < index);
    }
    rating = index;
    rateUsButton->SetInteractable(true);
}

void UIRateUs::RateUs() {
    if (rating == topRating) {
        Addresses::Open(Settings::GetSettings()->gameURL);
    }
    Hide();
}

void UIRateUs::Hide() {
    ZorvanKit::showCustomRateAppPopup(rating);
    ZorvanKit::trackEvent("rate_us", rating);
    UIScreen::Hide();

    daysPassed = 0;
    // Any star lifts the count to the limit, so `Show` does nothing from then on. Closing without
    // one turns a count of 1 into 2, which leaves one more try. The rating is cleared last because
    // the lines above still read it.
    totalCount = rating > 0 ? mostAttempts : totalCount + 1;
    rating = 0;
}

} // namespace Nerith::Core
