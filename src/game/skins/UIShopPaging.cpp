/*
 * Turns the pages of the current category by swipe or by arrow. A drag notes where the row of
 * pages stands, each move sets swipe to the page it points at or to -1, and the release turns to
 * that page or to the nearest one. Both ways end in TurnToPage, which slides the row, updates
 * currentPage and the buttons, and hides the arrows until the slide is over.
 */
#include "engine/ui/UiTweens.h"
#include "game/skins/UIShop.h"
#include "game/skins/UIShopPage.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr float pageTurnSeconds = 0.2f;
constexpr float leastSwipe = 10;
constexpr float arrowFadeSeconds = 0.25f;

/// Shows an arrow and lets it be touched, or the reverse.
void ShowArrow(const Ref<Button>& arrow, bool show) {
    tween::Fade(arrow->Find<UiImage>(), show ? 1 : 0, arrowFadeSeconds);
    arrow->SetInteractable(show);
}

} // namespace

int UIShop::PageCount() const {
    return static_cast<int>(categories.at(currentCategory).pages.size());
}

void UIShop::OnFingerStartDrag() {
    if (isInteractable) {
        xTemp = pagesRect->AnchoredPosition().x;
    }
}

bool UIShop::CanTurnPages() const {
    return !isRunning && isInteractable && !tween::IsTweening(pagesRect);
}

void UIShop::OnFingerDrag() {
    if (!CanTurnPages()) {
        return;
    }
    const float x = pagesRect->AnchoredPosition().x;
    // Later pages stand at lower x, so a positive value means a move towards the next page. xTemp
    // is renewed on each call, so this is the step since the last one: from -100 to -115 gives 15
    // and picks the next page, but a following step of 3 sets swipe back to -1.
    const float moved = xTemp - x;
    swipe = -1;
    if (moved > leastSwipe && currentPage + 1 < PageCount()) {
        swipe = currentPage + 1;
    } else if (moved < -leastSwipe && currentPage > 0) {
        swipe = currentPage - 1;
    }
    xTemp = x;
}

void UIShop::OnFingerRelease() {
    if (!CanTurnPages() || PageCount() == 0) {
        return;
    }
    if (swipe != -1) {
        SwipePage(swipe);
        return;
    }
    // Stops the scroll's own motion, so it does not carry the row on against the tween.
    scroll->velocity = {};
    SwipePage(NearestPage());
}

int UIShop::NearestPage() const {
    const float x = pagesRect->AnchoredPosition().x;
    int nearest = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    const std::vector<ShopPage>& pages = categories.at(currentCategory).pages;
    for (int index = 0; index < std::ssize(pages); ++index) {
        // On equal distances the lower index stays. With pages at 0 and -850 and the row at -500,
        // the distances are 500 and 350, so page 1 is chosen.
        const float distance = std::abs(pages[index].pageUI->pagePosition - x);
        if (distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void UIShop::SwipePage(int pageID) {
    TurnToPage(pageID);
    swipe = -1;
}

void UIShop::TurnToPage(int pageID) {
    // There may be fewer toggles than pages; a page without one still turns.
    if (pageID < std::ssize(toggles)) {
        toggles[pageID]->SetOn(true);
    }
    const float position = GetPage(currentCategory, pageID).pageUI->pagePosition;
    tween::AnchoredMoveX(pagesRect, position, pageTurnSeconds)
        .OnComplete({this, &UIShop::UpdatePageArrows});
    // Has to be set before UpdateButtons, which reads the current page.
    currentPage = pageID;
    UpdateButtons();
    HidePageArrows();
}

void UIShop::NextPage() {
    if (isInteractable && currentPage + 1 < PageCount()) {
        TurnToPage(currentPage + 1);
    }
}

void UIShop::PreviousPage() {
    if (isInteractable && currentPage > 0) {
        TurnToPage(currentPage - 1);
    }
}

void UIShop::UpdatePageArrows() {
    const Ref<UiImage> left = leftPageArrow->Find<UiImage>();
    const Ref<UiImage> right = rightPageArrow->Find<UiImage>();
    tween::Kill(left);
    tween::Kill(right);

    if (currentPage == 0) {
        ShowArrow(leftPageArrow, false);
    } else if (!leftPageArrow->IsInteractable()) {
        ShowArrow(leftPageArrow, true);
    }
    // With 3 pages the right arrow goes at index 2, since 2 + 1 reaches the count. A category
    // without pages loses both arrows.
    if (currentPage + 1 >= PageCount()) {
        ShowArrow(rightPageArrow, false);
    } else if (!rightPageArrow->IsInteractable()) {
        ShowArrow(rightPageArrow, true);
    }
}

void UIShop::HidePageArrows() {
    ShowArrow(leftPageArrow, false);
    ShowArrow(rightPageArrow, false);
}

void UIShop::ShowPageArrows() {
    ShowArrow(leftPageArrow, true);
    ShowArrow(rightPageArrow, true);
}

} // namespace game
