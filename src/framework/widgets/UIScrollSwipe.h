#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "framework/Prelude.h"

namespace Nerith::Core {

/// Makes a sideways scroll view come to rest on whole pages.
class UIScrollSwipe final : public Component, public DragHandler {
public:
    struct ScrollPage {
        static void Describe(Type<ScrollPage>& type);

        float pagePosition = 0;
        Ref<Toggle> toggle;
    };

    static constexpr int noSwipe = -1;

    static void Describe(Type<UIScrollSwipe>& type);

    void SwipePage(int pageID);

    std::vector<ScrollPage> pages;
    Ref<RectTransform> pagesRect;
    Ref<ScrollView> scroll;
    int currentPage = 0;

    /// While it is set, swipes are ignored.
    bool isRunning = false;

private:
    void OnEnable() override { Start(ReturnToFirstPage()); }

    void OnBeginDrag(const PointerEvent&) override { xTemp = pagesRect->AnchoredPosition().x; }
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

    bool IsBusy() const { return isRunning || tween::IsTweening(pagesRect); }
    Routine ReturnToFirstPage();

    int swipe = noSwipe; ///< The page that the finger is heading for.
    float xTemp = 0;
};

} // namespace Nerith::Core
