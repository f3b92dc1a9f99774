/*
 * Gives a lumberjack his pace, his swings and the handling of his logs, while `LumberjackAI`
 * decides when each is wanted. The house must be connected before the first frame, because its
 * upgrade is read there. Production and upgrade combine into one speed, which sets the walk, the
 * animation and the least time between swings.
 */
#include "game/characters/workers/Lumberjack.h"

#include "game/buildings/production/LumberjackHouse.h"
#include "game/buildings/props/Tree.h"
#include "game/characters/Spawning.h"
#include "game/characters/workers/LumberjackAI.h"
#include "game/resources/ResourcesCargo.h"
#include "game/resources/carrying/CharacterResourceHolder.h"

namespace game {
namespace {

constexpr int lumberjackCapacity = 10;
constexpr float lumberjackAnimationSpeed = 0.8f;
constexpr float swingFade = 0.15f;
constexpr float swingSeconds = 0.35f;
constexpr float fidgetFade = 0.15f;
constexpr float standingSteering = 0.1f;
constexpr std::array swings{"Chop_wood_0", "Chop_wood_1"};

} // namespace

SKERRY_REGISTER(Lumberjack);

void Lumberjack::Describe(Type<Lumberjack>& type) {
    type.Base<Character>();
    type.Field("productionValue", &Lumberjack::productionValue);
    type.Field("behaviour", &Lumberjack::behaviour).Required();
    type.Field("_resourceHolder", &Lumberjack::_resourceHolder).Required();
    type.Field("_lumberjackUpgrade", &Lumberjack::_lumberjackUpgrade).Required();
}

void Lumberjack::Initialize() {
    Character::Initialize();
    _resourceHolder->SetBaseMaxResourcesCapacity(lumberjackCapacity);
    _resourceHolder->ApplyMaxResourcesCapacity();
}

void Lumberjack::OnFirstFrame() {
    UpdateSpeed();

    _lumberjackUpgrade = _connectedHouse->upgrade;
    _lumberjackUpgrade->unlocked = true;
    _lumberjackUpgrade->onUpdate.Add(this, &Lumberjack::UpdateSpeed);
}

// At a production value of 0.4 the base speed is 1. An upgrade value of 0.5 makes it 1.5, so the
// animation runs at 1.2 and swings are at least 0.67 s apart.
void Lumberjack::UpdateSpeed() {
    const float speed = BaseSpeed() + _lumberjackUpgrade->GetCurrentUpgradeValue();
    anim->SetFloat("speed", lumberjackAnimationSpeed * speed);
    movementModule->SetSpeedFactor(speed);
    chopRate = 1 / speed;
}

void Lumberjack::ConnectToHouse(Ref<LumberjackHouse> house, Ref<Node> idlePlace) {
    // Must come first, since `InitializeAI` reaches the forest through the connected house.
    _connectedHouse = house;
    behaviour->InitializeAI(idlePlace);
}

void Lumberjack::Hide() {
    if (_connectedHouse) {
        Vanish(this, behaviour);
    }
}

void Lumberjack::Show() {
    if (_connectedHouse) {
        Reappear(this, behaviour);
    }
}

bool Lumberjack::ChopTree(Ref<Tree> tree, Callback<> onChopped) {
    if (Time::Now() - chopTime < chopRate) {
        return false;
    }

    chopTime = Time::Now();
    const int swing = Random::Shared().Range(0, static_cast<int>(swings.size()));
    anim->CrossFadeNormalized(swings.at(swing), swingFade / BaseSpeed());

    // The captures are copies, because the blow lands after this method has returned.
    const auto land = [tree, onChopped] {
        tree->ChopTree();
        onChopped();
    };
    // At a base speed of 2 the blow lands after 0.175 s instead of 0.35 s, in step with the
    // shorter fade.
    tween::AfterRealTime(swingSeconds / BaseSpeed(), {tree, land});
    return true;
}

void Lumberjack::ReturnTree() {
    const Ref<ResourcesCargo> pile = _connectedHouse->logsCargo;
    // The slot is checked before a log leaves his hands, so none is taken without a place to put
    // it.
    if (_resourceHolder->GetResourceCount() == 0 || !pile->HasEmptySlot()) {
        return;
    }
    if (const ResourcePtr log = _resourceHolder->TakeAnyResource("")) {
        pile->AddResource(log, ResourceMoveType::linear);
    }
}

Routine Lumberjack::Fidget(Vector2 delay, int idlesCount) {
    while (true) {
        co_await GameSeconds(Random::Shared().Range(delay.x, delay.y));

        // Checked only when the wait is over. If he is walking or carrying then, this turn is
        // skipped and a new wait is drawn.
        const bool stands = glm::length(movementModule->MoveDirection()) <= standingSteering;
        if (stands && _resourceHolder->GetResourceCount() == 0) {
            anim->CrossFade(fmt::format("idle_{}", Random::Shared().Range(0, idlesCount)),
                            fidgetFade);
        }
    }
}

} // namespace game
