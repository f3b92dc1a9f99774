#pragma once

#include "engine/particles/ParticleSystem.h"
#include "framework/movement/Character.h"
#include "framework/movement/NavmeshNavigator.h"
#include "game/events/IGameEvent.h"
#include "game/resources/MoneyResourceData.h"
#include "game/resources/ResourceView.h"
#include "game/resources/producers/ResourceGenerator.h"

namespace game {

class RaccoonEventController;

/// A thief with a vacuum cleaner. It runs from one pile of money to the next, flees from the
/// player, and when it is caught tumbles through the air.
class Raccoon final : public Character, public IGameEvent {
public:
    static void Describe(Type<Raccoon>& type);

    /// The nearest pile, unless one of the next three is fuller and not far from it.
    static Ref<ResourcesCargo> PickPile(std::span<const Ref<ResourcesCargo>> nearestFirst);

    void Initialize() override;

    /// Joins the controller's raccoons, and sets out.
    void StartRun();

    /// A factor, for both its legs and its body.
    void SetSpeed(float value);

    /// Sucks up whatever money has come within its reach.
    void CollectMoney(Ref<Collider> collider);

    /// An `instant` catch is one that nobody sees: it has no show, and earns nothing.
    void Dead(Ref<Node> catcher, bool instant);

    bool isDead() const { return _isDead; }
    bool isFleeing() const { return _runEscape; }

    GameEventType GetEventType() const override { return GameEventType::Theif; }
    Ref<Node> EventTransform() const override { return GetNode(); }

private:
    /// It counts only while the tween runs: whoever takes the item in the air kills that.
    struct StolenMoney {
        Ref<ResourceView> view;
        tween::Tween flight;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool IsIdle() const { return movementModule->GetMovementState() == MovementState::idle; }
    void FindMoneyPacks();
    void ChooseTarget();
    Routine Steal();
    Routine Flee();

    Routine ScanGenerators();
    Ref<ResourceGenerator> NearestGenerator() const;
    tween::Tween SuckIn(Ref<ResourceView> money);
    void UpdateSuction();
    void ShowSuction() const;

    void Tumble(Vector3 from) const;
    Routine VanishOnLanding();

    Ref<NavmeshNavigator> hostNavigation;
    Ref<MoneyResourceData> moneyPrefab;
    Ref<ParticleSystem> fxDead;
    Ref<ParticleSystem> fxRagdollDisable;
    Ref<ParticleSystem> fxCleaner;
    Ref<Node> moneyFlyTarget;
    float speed = 1;
    float speedTheft = 0.8f;

    bool enableRagdoll = false;
    std::vector<Ref<Rigidbody>> cleanerParts;
    LayerMask maskDestroyRagdoll;
    float ragdollTimeDestroy = 0.5f; ///< Seconds from landing to vanishing.
    float ragdollForceUp = 4.5f;     ///< These two are for each unit of the hip's mass.
    float ragdollForceForward = 125;

    Ref<RaccoonEventController> _raccoonController;
    std::vector<Ref<ResourcesCargo>> moneyPacks;
    Ref<ResourcesCargo> _targetMoneyPack;
    std::vector<Ref<ResourceGenerator>> _moneysGenerators;
    std::vector<StolenMoney> _moneys;
    bool _runEscape = false;
    bool _isDead = false;
    bool _instanceMoneyAnim = false; ///< It swallowed the last item at once, standing still.
    bool _triggerIdle = false;       ///< This stop has already held up a generator.
    bool _onEnableTheftAnim = false;
    float disableRagdollTimeout = 0;
};

} // namespace game
