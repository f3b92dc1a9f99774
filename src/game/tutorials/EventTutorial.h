#pragma once

#include "framework/save/ISaveComponent.h"
#include "game/buildings/Building.h"

namespace game {

/// A lesson that is given once, when a building is built, and only on the first run through the
/// stages. One that was cut short by quitting is given again.
class EventTutorial : public Component, public ISaveComponent {
public:
    static void Describe(Type<EventTutorial>& type);

    void StartTutorial(int level);

    /// Marks it as done without giving it.
    void SkipTutor();

    int GetSaveOrder() const override { return 5; }
    std::string Save() const override { return _done ? "1" : "0"; }
    void Load(const std::string& data) override { _done = data == "1"; }

protected:
    /// For a look that a level-up or an offer would hide. The lesson goes on after a while all
    /// the same, since what it shows will not wait.
    static Routine UntilCameraIsFree();

private:
    void OnFirstFrame() override;

    /// Whether this stage has what it teaches.
    virtual bool IsRelevant() const = 0;

    /// The random events that would get in its way are off from its arming to its end.
    virtual void SetRandomEventsOn(bool) const {}
    virtual Routine Teach() = 0;

    Routine TeachAndFinish();

    Ref<Building> _startWhenComplete;
    bool _done = false;
};

} // namespace game
