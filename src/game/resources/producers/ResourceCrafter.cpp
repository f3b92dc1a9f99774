/*
 * Makes items at a set rate and sends them along a path into an output pile, using up items from
 * an input pile where that is required. OnFrame decides when one is due, CraftOne launches it, and
 * OnArrived stores it. Two counters link these steps: _craftInputResourceCount is the credit left
 * from input already taken, and _craftedResourceCount is the number of items in flight, which also
 * reserves their output slots. Nothing is made, and the piles stay hidden, until RunCrafting is
 * called.
 */
#include "game/resources/producers/ResourceCrafter.h"

#include "engine/types/Record.h"
#include "game/resources/ResourcePools.h"
#include "game/resources/ResourceView.h"
#include "game/resources/producers/Conveying.h"

namespace game {
namespace {

constexpr float inputFlightSeconds = 0.5f;
constexpr float craftPopSeconds = 0.35f;

struct CrafterSaveData {
    static void Describe(Type<CrafterSaveData>& type) {
        type.Field("_currentInputResourceCount", &CrafterSaveData::_currentInputResourceCount);
    }

    int _currentInputResourceCount = 0;
};

} // namespace

SKERRY_REGISTER(ResourceCrafter);

void ResourceCrafter::Describe(Type<ResourceCrafter>& type) {
    type.Field("moveResourceTime", &ResourceCrafter::moveResourceTime);
    type.Field("_craftValue", &ResourceCrafter::_craftValue);
    type.Field("resourceToCraft", &ResourceCrafter::resourceToCraft).Required();
    type.Field("resourceOutput", &ResourceCrafter::resourceOutput).Required();
    type.Field("resourceMoveCurve", &ResourceCrafter::resourceMoveCurve);
    type.Field("resourceMovePoints", &ResourceCrafter::resourceMovePoints).Required();
    type.Field("_needResourceInput", &ResourceCrafter::_needResourceInput);
    type.Field("_inputType", &ResourceCrafter::_inputType);
    type.Field("_resourceInput", &ResourceCrafter::_resourceInput);
    type.Field("_resourceInputPoint", &ResourceCrafter::_resourceInputPoint);
    type.Field("_outputCountForOneInputResource",
               &ResourceCrafter::_outputCountForOneInputResource);
    type.Field("_upgrade", &ResourceCrafter::_upgrade);
    type.Field("_upgradeCapacityAxis", &ResourceCrafter::_upgradeCapacityAxis);
    type.Field("onCraftStarted", &ResourceCrafter::onCraftStarted);
    type.Field("onCraftCompleted", &ResourceCrafter::onCraftCompleted);
    type.Operation("RunCrafting", &ResourceCrafter::RunCrafting);
    type.Operation("StopCrafting", &ResourceCrafter::StopCrafting);
}

void ResourceCrafter::OnCreate() {
    if (resourceToCraft) {
        resourceToCraft->CreateResourcePool(ResourcePoolSize::produced);
    }
    ShowCargos(false);
    if (_upgrade) {
        ReadUpgrade();
        _upgrade->onUpdate.Add(this, &ResourceCrafter::ReadUpgrade);
    }
}

void ResourceCrafter::ShowCargos(bool shown) const {
    resourceOutput->GetNode()->SetActive(shown);
    if (_resourceInput) {
        _resourceInput->GetNode()->Parent()->SetActive(shown);
    }
}

void ResourceCrafter::ReadUpgrade() {
    _craftValue.upgradeValue = _upgrade->GetCurrentUpgradeValue(rateValueID);
    // An upgrade value of 0 leaves the capacity as it is. Otherwise only the whole part is added:
    // a base of 10 and a value of 2.7 give 12.
    if (const float extraRoom = _upgrade->GetCurrentUpgradeValue(capacityValueID); extraRoom != 0) {
        ResizeAxisCapacity(TruncateToInt(_baseCapacity + double{std::trunc(extraRoom)}),
                           _upgradeCapacityAxis);
    }
}

void ResourceCrafter::RunCrafting() {
    _isRunning = true;
    if (_upgrade) {
        _upgrade->unlocked = true;
    }
    ShowCargos(true);
}

void ResourceCrafter::SetAxisCapacity(int count, Axis axis) {
    // Only this method sets the base. ResizeAxisCapacity leaves it alone, so repeated upgrade
    // updates start from the same number and do not pile up.
    _baseCapacity = count;
    if (_resourceInput) {
        // Halving rounds down but never below 1: a count of 5 gives 2, and a count of 1 gives 1.
        _resourceInput->SetAxisCapacity(std::max(count / 2, 1), axis);
    }
    resourceOutput->SetAxisCapacity(count, axis);
}

void ResourceCrafter::ResizeAxisCapacity(int count, Axis axis) {
    if (_resourceInput) {
        _resourceInput->ResizeAxisCapacity(std::max(count / 2, 1), axis);
    }
    resourceOutput->ResizeAxisCapacity(count, axis);
}

void ResourceCrafter::PauseProductionAndStartRemoving(bool state) {
    pauseCraft = state;
    if (_resourceInput) {
        // The input also stops accepting items, or it could be refilled while it drains.
        _resourceInput->canAddResources = !state;
        _resourceInput->SetDraining(state);
    }
    resourceOutput->SetDraining(state);
}

void ResourceCrafter::OnFrame() {
    const bool isDue = _isRunning && !pauseCraft && Time::Now() >= _delayTimeStamp;
    // Items in flight have no slot yet, so with 3 free slots and 3 items on their way nothing new
    // starts. HasInputCredit must stay last, because it may take an input item, which would be
    // spent for nothing if a later test failed.
    if (isDue && resourceOutput->GetFreeSlotsCount() > _craftedResourceCount && HasInputCredit()) {
        CraftOne();
    }
}

/// Uses up an input item when the last one's credit has run out.
bool ResourceCrafter::HasInputCredit() {
    if (!_needResourceInput || _craftInputResourceCount > 0) {
        return true;
    }

    const bool hasStock = _resourceInput && _resourceInput->GetOccupiedSlotsCount() > 0;
    if (const ResourcePtr input =
            hasStock ? _resourceInput->TakeResource(_inputType, 1, "") : nullptr) {
        const Ref<ResourceView> view = input->GetViewInstance();
        // The flight is only for show: the credit below is added at once, and crafting does not
        // wait for the view to land.
        view->MoveTo(_resourceInputPoint->Position(), _resourceInputPoint->Rotation(), false,
                     inputFlightSeconds, {view, &ResourceView::DestroyInstance});
        // If one input pays for 3 outputs, the credit rises from 0 to 3, and the next two crafts
        // take nothing from the pile.
        _craftInputResourceCount += _outputCountForOneInputResource;
    }
    return _craftInputResourceCount > 0;
}

void ResourceCrafter::CraftOne() {
    const float rate = _craftValue.craftPerSecond();
    // A rate of 2 gives a wait of 0.5 s. A rate of 0 or less cannot be divided by, so the travel
    // time serves as the wait instead.
    _delayTimeStamp = Time::Now() + (rate > 0 ? 1 / rate : moveResourceTime);
    ++_craftedResourceCount;
    if (_needResourceInput) {
        --_craftInputResourceCount;
    }
    onCraftStarted();

    const ResourcePtr item =
        MakeItemAt(*resourceToCraft, *resourceMovePoints.front(), craftPopSeconds);
    // The completion handler holds its own pointer to the item, which belongs to no pile while it
    // travels. A lag of 0 turns it like the point it has just reached.
    Convey(*item, resourceMovePoints, moveResourceTime, 0)
        .SetEase(resourceMoveCurve)
        .OnComplete({this, [this, item] { OnArrived(item); }});
}

void ResourceCrafter::OnArrived(const ResourcePtr& item) {
    item->GetViewInstance()->KillAnimations();
    // The pile can still refuse the item, for instance if its capacity shrank during the flight.
    // The view is then destroyed, and the item leaves the in-flight count all the same.
    if (!resourceOutput->AddResource(item, ResourceMoveType::linear)) {
        item->DestroyView();
    }
    if (--_craftedResourceCount == 0) {
        onCraftCompleted();
    }
}

std::string ResourceCrafter::Save() const {
    // With 2 credits left and 3 items in flight, 5 is stored, and after loading those 5 can be
    // made without new input.
    return ToJson(CrafterSaveData{_craftInputResourceCount + _craftedResourceCount});
}

void ResourceCrafter::Load(const std::string& data) {
    // A negative number in the data is raised to 0, so that it cannot swallow the credit of the
    // next input.
    _craftInputResourceCount =
        std::max(FromJson<CrafterSaveData>(data)._currentInputResourceCount, 0);
}

} // namespace game
