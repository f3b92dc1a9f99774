/*
 * Watches drags on a scroll view and settles it on one page when the finger lifts. OnDrag keeps
 * choosing a target page from the latest movement, and OnEndDrag turns to that page or, without
 * one, to the nearest. Both do nothing while a page is still moving, because IsBusy checks the
 * tween that SwipePage starts.
 */
#include "framework/widgets/UIScrollSwipe.h"

#include "engine/ui/UiTweens.h"

#include <algorithm>

namespace Nerith::Core {
namespace {

constexpr float leastSwipe = 10;
constexpr float pageTurnSeconds = 0.2f;

/// Layouts need so many frames to settle.
constexpr int settlingFrames = 3;

} // namespace

void UIScrollSwipe::ScrollPage::Describe(Type<ScrollPage>& type) {
    type.Field("pagePosition", &ScrollPage::pagePosition);
    type.Field("toggle", &ScrollPage::toggle);
}

SKERRY_REGISTER(UIScrollSwipe);

void UIScrollSwipe::Describe(Type<UIScrollSwipe>& type) {
    type.Field("pages", &UIScrollSwipe::pages);
    type.Field("pagesRect", &UIScrollSwipe::pagesRect).Required();
    type.Field("scroll", &UIScrollSwipe::scroll).Required();
    type.Operation("SwipePage", &UIScrollSwipe::SwipePage);
}

void UIScrollSwipe::OnDrag(const PointerEvent&) {
    if (IsBusy()) {
        return;
    }

    const float x = pagesRect->AnchoredPosition().x;
    // Measures from the previous drag event, not from the start of the drag: going from -100 to
    // -115 gives -15 and picks the next page, while -100 to -108 picks none. A finger that slows
    // down before lifting thus drops its swipe.
    const float moved = x - std::exchange(xTemp, x);
    swipe = noSwipe;
    if (moved < -leastSwipe && currentPage + 1 < std::ssize(pages)) {
        swipe = currentPage + 1;
    } else if (moved > leastSwipe && currentPage > 0) {
        swipe = currentPage - 1;
    }
}

void UIScrollSwipe::OnEndDrag(const PointerEvent&) {
    // With no pages the nearest-page search would yield index 0, and SwipePage would throw on it.
    if (IsBusy() || pages.empty()) {
        return;
    }
    if (swipe != noSwipe) {
        SwipePage(swipe);
        return;
    }

    const auto distance = [x = pagesRect->AnchoredPosition().x](const ScrollPage& page) {
        return std::abs(page.pagePosition - x);
    };
    scroll->velocity = {};
    SwipePage(static_cast<int>(std::ranges::min_element(pages, {}, distance) - pages.begin()));
}

void UIScrollSwipe::SwipePage(int pageID) {
    // Throws on a bad index before anything has changed.
    const ScrollPage& page = pages.at(pageID);
    if (page.toggle) {
        page.toggle->SetOn(true);
    }

    tween::AnchoredMoveX(pagesRect, page.pagePosition, pageTurnSeconds);
    currentPage = pageID;
    swipe = noSwipe;
    Log::Info("yes2");
}

Routine UIScrollSwipe::ReturnToFirstPage() {
    for (int frame = 0; frame < settlingFrames; ++frame) {
        co_await EndOfFrame();
    }

    // Jumps without a tween and without reading pagePosition, so the first page belongs at x = 0.
    pagesRect->SetAnchoredPosition({0, pagesRect->AnchoredPosition().y});
    swipe = noSwipe;
    currentPage = 0;
    scroll->velocity = {};
    if (!pages.empty() && pages.front().toggle) {
        pages.front().toggle->SetOn(true);
        Log::Info("yes");
    }
}

} // namespace Nerith::Core
