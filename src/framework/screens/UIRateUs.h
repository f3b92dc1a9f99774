#pragma once

#include "engine/ui/Button.h"
#include "framework/screens/UIScreen.h"

namespace Nerith::Core {

/// Asks for a rating, at most three times, and never again once any star was given.
class UIRateUs final : public UIScreen {
public:
    static void Describe(Type<UIRateUs>& type);

    static bool IsRateUsFirstTimeShown();

    /// The platform's own dialog. Always false.
    static bool ShowIOSRateUs();

    /// Reads what is stored, and has it stored again at every save.
    void InitializeRateUs();

    void Show() override;
    void Hide() override;

    /// From 1 to 5.
    void SetStar(int index);
    void RateUs();

    bool RateUsAvaialble() const { return totalCount < mostAttempts; }
    void CountAttempt() { ++totalCount; }

private:
    static constexpr int mostAttempts = 3;

    void OnCreate() override { InitializeRateUs(); }
    void Store() const;

    Ref<Button> rateUsButton;
    std::vector<Ref<Node>> stars;

    int daysPassed = 0;
    std::string timestamp; ///< When that count last rose, in UTC seconds.
    int rating = 0;
    int totalCount = 0;
};

} // namespace Nerith::Core
