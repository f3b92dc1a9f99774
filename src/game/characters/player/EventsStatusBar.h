#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/screens/UIScreen.h"
#include "game/events/IGameEvent.h"

namespace game {

/// The badges over the player's head that throb while there is a fire, a virus or a thief about.
class EventsStatusBar final : public UIScreen {
public:
    struct EventBar {
        static void Describe(Type<EventBar>& type);

        void Show();
        void Hide();

        GameEventType eventType = GameEventType::None;
        Ref<UiImage> image;
        Ref<RectTransform> rect;
        bool isActive = false;
    };

    static void Describe(Type<EventsStatusBar>& type);

    void RunEvent(GameEventType eventType, bool state);

    /// Fades all of it in or out, while the badges go on as they are.
    void SetStateCanvasGroup(bool enable);

private:
    void OnAfterFrame() override;

    std::vector<EventBar> _bars;
};

} // namespace game
