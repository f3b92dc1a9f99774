// The raccoon's vacuum cleaner: what it takes, and how that looks.

#include "framework/registry/DiNodeExternal.h"
#include "game/events/thieves/Raccoon.h"

namespace game {
namespace {

constexpr float generatorScanSeconds = 1;
constexpr float generatorHoldUpSeconds = 4;
constexpr float suctionShowDistance = 3;

constexpr Vector2 suckSeconds{0.25f, 0.55f};
constexpr float suckSpinSeconds = 0.2f;
constexpr float suckShrinkShare = 0.65f;
constexpr float suckJumpHeight = 0.7f;

bool IsLoot(Ref<ResourceData> kind) {
    return kind && kind->Name() == "Money";
}

void Swallow(ResourceView& money) {
    // The spin on the item is endless, so it has to be killed before the instance is given up.
    money.KillAnimations();
    money.OnResourceTaken();
    money.SetViewHolder({});
    money.DestroyInstance();
}

} // namespace

Routine Raccoon::ScanGenerators() {
    while (true) {
        // The list is renewed once a second, while the nearest entry is sought on every frame.
        // Until the first scan it is empty, and the suction stays off.
        _moneysGenerators = DiNodeExternal::GetList<ResourceGenerator>();
        std::erase_if(_moneysGenerators,
                      [](const auto& generator) { return !IsLoot(generator->resourceType()); });
        co_await GameSeconds(generatorScanSeconds);
    }
}

Ref<ResourceGenerator> Raccoon::NearestGenerator() const {
    const auto nearest =
        std::ranges::min_element(_moneysGenerators, {}, [this](const auto& generator) {
            return glm::distance(generator->GetResourceCargo()->Position(), Position());
        });
    // An empty list gives the end iterator, which becomes null here.
    return nearest != _moneysGenerators.end() ? *nearest : nullptr;
}

void Raccoon::CollectMoney(Ref<Collider> collider) {
    const Ref<ResourceView> money = collider->FindInParents<ResourceView>();
    if (_isDead || !money || !money->isInteractable || !money->model ||
        !IsLoot(money->model->GetData())) {
        return;
    }

    // Touching an item that is already flying to this raccoon must not restart its flight. An
    // entry whose tween is over does not count, so an item that another raccoon snatched can be
    // taken back.
    const auto isOnItsWay = [money](const StolenMoney& stolen) {
        return stolen.view == money && stolen.flight.IsActive();
    };
    if (std::ranges::none_of(_moneys, isOnItsWay)) {
        SetSpeed(speedTheft);
        _moneys.push_back({money, SuckIn(money)});
    }
}

tween::Tween Raccoon::SuckIn(Ref<ResourceView> money) {
    _instanceMoneyAnim = IsIdle();
    const float drawn = Random::Shared().Range(suckSeconds.x, suckSeconds.y);
    // A raccoon that stands still swallows the item with no flight time; a moving one draws it in
    // over 0.25 to 0.55 seconds.
    const float seconds = _instanceMoneyAnim ? 0 : drawn;

    // Its pop onto the pile, or another raccoon's pull, would fight with these.
    money->KillAnimations();

    const Ref<Node> note = money->GetNode();
    tween::LocalRotate(note, {0, 360, 0}, suckSpinSeconds, tween::RotateMode::OwnAxes)
        .SetEase(tween::Ease::Linear)
        .SetLoops(tween::endless);
    // The item has shrunk away before it lands: in a flight of 0.4 seconds it is gone after 0.26.
    tween::Scale(note, 0, seconds * suckShrinkShare).SetEase(tween::Ease::Linear);

    // The landing belongs to the money, since the raccoon may be gone by then.
    return tween::Jump(note, moneyFlyTarget->Position(), suckJumpHeight, 1, seconds)
        .OnComplete({money, [money] { Swallow(*money); }});
}

void Raccoon::UpdateSuction() {
    // Finished flights and those killed by another raccoon are dropped first, so that the
    // emptiness test below sees only items still on their way.
    std::erase_if(_moneys, [](const StolenMoney& stolen) { return !stolen.flight.IsActive(); });

    const Ref<ResourceGenerator> generator = NearestGenerator();
    if (!generator) {
        _onEnableTheftAnim = false;
        return;
    }

    if (IsIdle()) {
        // The flag lets one stop interrupt a generator once. Otherwise the hold-up would be asked
        // for again on every frame until the raccoon moved on.
        if (!std::exchange(_triggerIdle, true)) {
            generator->Interrupt(generatorHoldUpSeconds);
        }
        _onEnableTheftAnim = false;
        return;
    }

    _triggerIdle = false;
    if (glm::distance(generator->GetResourceCargo()->Position(), Position()) <
        suctionShowDistance) {
        _onEnableTheftAnim = true;
    } else if (_moneys.empty() || _instanceMoneyAnim) {
        _onEnableTheftAnim = false;
    }
}

void Raccoon::ShowSuction() const {
    if (!_onEnableTheftAnim) {
        fxCleaner->Stop();
    } else if (!fxCleaner->IsPlaying()) {
        fxCleaner->Play();
    }

    const float goal = _onEnableTheftAnim ? 1 : 0;
    // The blend moves by the frame's time, so going from 0 to 1 takes a full second at any frame
    // rate.
    anim->SetFloat("_move", MoveTowards(anim->GetFloat("_move"), goal, Time::Delta()));
}

} // namespace game
