/*
 * Runs the player's body: it animates the figure, picks up goods, pays out money, and saves and
 * restores what is carried. These meet in `_resourceHolder`: PickUp and AddPlayerMoneys fill it,
 * UpdateAnimation and the random idles ask how much it holds, and Save and Load turn its contents
 * into names and back. AddPlayerMoneysCustom passes it by and credits the user's money directly.
 */
#include "game/characters/player/PlayerBuilder.h"

#include "engine/graphics/Camera.h"
#include "engine/physics/Contacts.h"
#include "engine/types/Record.h"
#include "framework/camera/CameraHandler.h"
#include "framework/functions/Smoothing.h"
#include "framework/save/StoredEntries.h"
#include "framework/user/User.h"
#include "game/buffs/BikeViewEffect.h"
#include "game/characters/player/CarriedInPlay.h"
#include "game/characters/player/CharacterView.h"
#include "game/characters/player/PlayerInteract_BuildingEvent.h"
#include "game/characters/player/Player_BuffViewsController.h"
#include "game/resources/MoneyResourceData.h"
#include "game/resources/ResourceView.h"
#include "game/resources/WalletFeedback.h"
#include "game/stage/LevelChunk.h"

namespace game {
namespace {

constexpr int capacityAtCreation = 10;
constexpr float idleFade = 0.15f;
constexpr float leanPerSidewaysSteering = 2;
constexpr float payoutCounterSeconds = 0.15f;
constexpr float payoutToastScale = 1.15f;

struct BuilderResourceData {
    static void Describe(Type<BuilderResourceData>& type) {
        type.Field("resourceName", &BuilderResourceData::resourceName);
    }

    std::string resourceName;
};

struct BuilderSaveData {
    static void Describe(Type<BuilderSaveData>& type) {
        type.Field("builderPosition", &BuilderSaveData::builderPosition);
        type.Field("builderRotation", &BuilderSaveData::builderRotation);
        type.Field("resourceData", &BuilderSaveData::resourceData);
    }

    Vector3 builderPosition;
    // A quaternion of zero length is no rotation; Load keeps the node's own when it meets this.
    Quaternion builderRotation{0, 0, 0, 0};
    std::vector<BuilderResourceData> resourceData;
};

} // namespace

SKERRY_REGISTER(PlayerBuilder);

void PlayerBuilder::Describe(Type<PlayerBuilder>& type) {
    type.Base<Character>();
    type.Field("_resourceHolder", &PlayerBuilder::_resourceHolder).Required();
    type.Field("_view", &PlayerBuilder::_view).Required();
    type.Field("_buffViews", &PlayerBuilder::_buffViews).Required();
    type.Field("buildingInteraction", &PlayerBuilder::buildingInteraction).Required();
    type.Field("stopMove", &PlayerBuilder::stopMove);
}

void PlayerBuilder::OnCreate() {
    _itemLayer = Layers::Index("Item");
    // Stay and not enter: an item touched while `pickupItems` is off can still be taken once it is
    // on.
    Contacts::Of(this).onTriggerStay.Add(this, &PlayerBuilder::PickUp);
}

void PlayerBuilder::Initialize() {
    Character::Initialize();
    _resourceHolder->SetBaseMaxResourcesCapacity(capacityAtCreation);
}

void PlayerBuilder::OnFrame() {
    if (!stopMove) {
        movementModule->UpdateRotation();
        UpdateAnimation();
    }

    // Outside the check above, so the stack keeps up with the body even while `stopMove` is set.
    _resourceHolder->UpdateStackPosition(movementModule->MoveDirection());
    if (movementModule->GetMovementState() == MovementState::running) {
        _resourceHolder->ResetCollectCounter();
    }
}

void PlayerBuilder::UpdateAnimation() {
    anim->SetBool("Has_items", _resourceHolder->GetResourceCount(false) > 0);
    Character::UpdateAnimation();

    // In the body's own space, x is how far the steering goes to the side. Doubled and clamped,
    // 0.3 leans by 0.6, and 0.5 or more leans fully.
    const float sideways = GetNode()->InverseTransformDirection(movementModule->MoveDirection()).x;
    const float lean = Clamp(leanPerSidewaysSteering * sideways, -1, 1);
    anim->SetFloat("Rotate", SmoothDamp(anim->GetFloat("Rotate"), lean, animationRotationRef,
                                        animationSmoothTime));
}

void PlayerBuilder::PickUp(Ref<Collider> other) const {
    if (!_resourceHolder->pickupItems || !other) {
        return;
    }

    const Node& touched = *other->GetNode();
    // Anything below the builder's own node is skipped, or goods carried there would be collected
    // again.
    if (touched.Layer() != _itemLayer || touched.IsWithin(*GetNode())) {
        return;
    }
    if (const Ref<ICollectable> item = touched.FindInParents<ICollectable>()) {
        item->Collect(_resourceHolder);
    }
}

void PlayerBuilder::SetCharacterView(Ref<CharacterView> skin) {
    _view = skin;
    anim = skin->animator;
    // The bike may be inactive at this moment, yet it needs the new skin's animator and sound for
    // its next use.
    if (const auto bike = FindInChildren<BikeViewEffect>(Search::IncludeInactive)) {
        bike->SetAnimator(anim);
        bike->SetMoveSoundHandler(skin->moveSoundHandler);
    }
}

// Loops without end: each round waits a random time, then for the building interaction's animation
// to end and for `stopMove` to clear. If the player is by then moving or carrying something, the
// round passes without an idle and a new wait begins.
Routine PlayerBuilder::EnableRandomIdle(Vector2 delay, int idlesCount) {
    while (true) {
        co_await GameSeconds(Random::Shared().Range(delay.x, delay.y));
        co_await Until([this] { return !buildingInteraction->InteractionAnimRunning(); });
        co_await Until([this] { return !stopMove; });

        if (movementModule->GetMovementState() == MovementState::idle &&
            _resourceHolder->GetResourceCount() == 0) {
            anim->CrossFadeNormalized(fmt::format("idle_{}", Random::Shared().Range(0, idlesCount)),
                                      idleFade);
        }
    }
}

// Adds `count` notes to the stack one by one. `source` is taken by value, since a reference could
// dangle once the routine has been suspended.
Routine PlayerBuilder::AddPlayerMoneys(int count, Vector3 pos, float delay, int delayPerCount,
                                       std::string source) {
    for (int paid = 1; paid <= count; ++paid) {
        const ResourcePtr note = MoneyResourceData::Get()->CreateModel();
        note->InstantiateView()->GetNode()->SetPosition(pos);
        note->SetSourceName(source);
        _resourceHolder->AddResource(note, ResourceMoveType::linear);

        // With a `count` of 10 and a `delayPerCount` of 4, it pauses after the 4th and the 8th
        // note. A zero in either setting means no pauses, and testing for it first keeps the
        // remainder from dividing by zero.
        if (delay != 0 && delayPerCount != 0 && paid % std::abs(delayPerCount) == 0) {
            co_await GameSeconds(delay);
        }
    }
}

Routine PlayerBuilder::AddPlayerMoneysCustom(int count, Vector3 pos, Vector2 counterScreenOffset,
                                             float delay, int countPerTick, std::string source) {
    constexpr MoneyType currency = MoneyType::MainCurrency;
    const Ref<MoneyResourceData> money = MoneyResourceData::Get();

    // A `countPerTick` of zero would never bring the count down, so the loop does not begin with
    // one.
    for (; count > 0 && countPerTick > 0; count -= countPerTick) {
        User::GetData()->AddMoneys(countPerTick, false, currency, payoutCounterSeconds, source);

        // Turns the offset from the camera's axes into the world's, so the toast sits to the same
        // side on the screen whichever way the camera faces.
        const Vector3 offset = CameraHandler::MainCamera()->GetNode()->TransformDirection(
            Vector3(counterScreenOffset, 0));
        WalletFeedback::ShowGain({.amount = countPerTick,
                                  .sprite = money->GetUISprite(),
                                  .position = pos + offset,
                                  .scale = payoutToastScale});
        WalletFeedback::FlyToCounter(money->GetMoneyAnimationSprite(), pos, currency);

        if (delay != 0) {
            co_await GameSeconds(delay);
        }
    }
}

std::string PlayerBuilder::Save() const {
    BuilderSaveData record{Position(), GetNode()->Rotation()};
    for (const ResourcePtr& item : _resourceHolder->GetResourcesCollection().GetList()) {
        // One entry for each item, in the order of the list: three of a kind give three equal
        // entries.
        if (item->GetData()->isSaveable) {
            record.resourceData.push_back({item->GetName()});
        }
    }
    return ToJson(record);
}

void PlayerBuilder::Load(const std::string& data) {
    const auto record = FromJson<BuilderSaveData>(data);
    std::vector<ResourcePtr> carried;
    LoadEachEntry("the carried goods", record.resourceData,
                  [&carried](const BuilderResourceData& saved) -> EntryFault {
                      const Ref<ResourceData> kind = ResourceData::Find(saved.resourceName);
                      if (!kind) {
                          return ResourceData::UnknownKind(saved.resourceName);
                      }
                      carried.push_back(kind->CreateModel());
                      return std::nullopt;
                  });
    // The bound is worked out from the present capacity, so the capacity upgrade has to be applied
    // before a save is loaded.
    _resourceHolder->RestoreResources(carried, MostCarriedInPlay(*this));

    // The saved position only chooses a spawn point: the player starts at that point, not where he
    // stood.
    const Ref<Node> spawnPoint = LevelChunk::GetClosestPoint(record.builderPosition, false);
    if (!spawnPoint) {
        throw DataError("no unlocked island has a spawn point");
    }
    GetNode()->SetPosition(spawnPoint->Position());

    // Zero length cannot be normalized, and a NaN fails the comparison; IsFinite then rules out
    // infinite parts.
    if (glm::length(record.builderRotation) > 0 && IsFinite(record.builderRotation)) {
        GetNode()->SetRotation(Normalized(record.builderRotation));
    }
}

} // namespace game
