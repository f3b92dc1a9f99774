#pragma once

#include "framework/movement/Character.h"
#include "framework/movement/IAssistant.h"
#include "game/progression/upgrades/Upgrade.h"

namespace game {

class AssistantAI;
class CharacterResourceHolder;

/// The body of a hired hand, who carries materials to building sites while the player is active.
class Assistant final : public Character, public IAssistant {
public:
    static void Describe(Type<Assistant>& type);

    void Initialize() override;
    void PauseAssistant() override;
    void ResumeAssistant() override;

    Ref<CharacterResourceHolder> resourceHolder() const { return _resourceHolder; }

    Ref<AssistantAI> behaviour;

private:
    void OnCreate() override { Initialize(); }
    void OnFirstFrame() override;
    void OnFrame() override;

    void UpdateAnimation() override;
    void OnSteered(Vector3 direction) const;

    Ref<CharacterResourceHolder> _resourceHolder;

    /// Neither has any effect: an assistant always carries three items, at one speed.
    Ref<Upgrade> _assistantCapacityUpgrade;
    Ref<Upgrade> _assistantSpeedUpgrade;

    float animationRotationRef = 0;
};

} // namespace game
