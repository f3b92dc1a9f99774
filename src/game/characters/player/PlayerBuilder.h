#pragma once

#include "framework/movement/Character.h"
#include "framework/save/ISaveComponent.h"
#include "game/resources/carrying/CharacterResourceHolder.h"

namespace game {

class CharacterView;
class PlayerInteract_BuildingEvent;
class Player_BuffViewsController;

/// The player's body: moves, animates, picks up what it touches, and remembers where it was and
/// what it carried.
class PlayerBuilder final : public Character, public ISaveComponent {
public:
    static void Describe(Type<PlayerBuilder>& type);

    void Initialize() override;

    Ref<CharacterResourceHolder> resourceHolder() const { return _resourceHolder; }
    Ref<CharacterView> view() const { return _view; }
    Ref<Player_BuffViewsController> buffViews() const { return _buffViews; }

    /// Adopts the parts of a skin.
    void SetCharacterView(Ref<CharacterView> skin);

    /// Fidgets now and then, `delay.x` to `delay.y` seconds apart, while there is nothing to do.
    Routine EnableRandomIdle(Vector2 delay, int idlesCount);

    /// Banknotes appear at `pos` and go into the wallet, with a pause after every `delayPerCount`.
    Routine AddPlayerMoneys(int count, Vector3 pos, float delay, int delayPerCount,
                            std::string source);

    /// Pays in steps of `countPerTick`, each with a toast and a flying icon.
    Routine AddPlayerMoneysCustom(int count, Vector3 pos, Vector2 counterScreenOffset, float delay,
                                  int countPerTick, std::string source);

    int GetSaveOrder() const override { return 5; }
    std::string Save() const override;
    void Load(const std::string& data) override;

    /// While it is on, the body still moves, but neither turns nor animates.
    bool stopMove = false;

    Ref<PlayerInteract_BuildingEvent> buildingInteraction;

private:
    void OnCreate() override;
    void OnPhysicsStep() override { movementModule->UpdateMovement(); }
    void OnFrame() override;
    void UpdateAnimation() override;

    void PickUp(Ref<Collider> other) const;

    Ref<CharacterResourceHolder> _resourceHolder;
    Ref<CharacterView> _view;
    Ref<Player_BuffViewsController> _buffViews;
    int _itemLayer = 0;
    float animationRotationRef = 0;
};

} // namespace game
