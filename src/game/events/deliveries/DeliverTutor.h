#pragma once

#include "framework/save/ISaveComponent.h"
#include "game/events/IGameEvent.h"

namespace game {

class DeliverEventController;
class GameEventsCollection;

/// At a stage's first delivery, shows the player where the goods are and who wants them.
class DeliverTutor final : public Component, public ISaveComponent {
public:
    int GetSaveOrder() const override { return 5; }
    std::string Save() const override { return _done ? "1" : "0"; }
    void Load(const std::string& data) override { _done = data == "1"; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void OnEventTypeStarted(GameEventType type);
    Routine ShowTheWay(std::vector<Ref<Node>> stops);

    Ref<GameEventsCollection> _eventsCollection;
    Ref<DeliverEventController> _deliverController;
    bool _done = false;
};

} // namespace game
