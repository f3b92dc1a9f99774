/*
 * Takes resources from characters to pay off a list of required lines, and raises
 * onRequirmentsCompleted when all are paid. The price has to be set before Load, which only fills
 * in lines that are there. The collider report just remembers a holder; CollectFromCurrentHolder
 * then makes one pass over the lines with it, if it has stopped. In a pass CollectLine takes
 * towards an open line, and RouteSurplus hands items of a paid one on to the cargo.
 * UpdateCompletion and onCollectionChanged tell the listeners.
 */
#include "game/resources/intakes/ResourcesCollector.h"

#include "engine/input/Input.h"
#include "engine/types/Record.h"
#include "framework/movement/IMoveable.h"
#include "framework/relays/OnOverlapBoxHandler.h"
#include "game/resources/ResourceView.h"
#include "game/resources/ResourcesCargo.h"
#include "game/resources/UIResourcesCanvas.h"
#include "game/resources/carrying/CharacterResourceHolder.h"

namespace game {
namespace {

/// The share of its flight after which an item starts to shrink.
constexpr float shrinkAtFlightShare = 0.9f;

struct RequirementsSaveData {
    static void Describe(Type<RequirementsSaveData>& type) {
        type.Field("resourceName", &RequirementsSaveData::resourceName);
        type.Field("count", &RequirementsSaveData::count);
        type.Field("requiredCount", &RequirementsSaveData::requiredCount);
    }

    std::string resourceName;
    int count = 0;
    int requiredCount = 0;
};

struct CollectorSaveData {
    static void Describe(Type<CollectorSaveData>& type) {
        // This spelling is the key in the saved JSON; changed here, it would no longer match
        // records already saved.
        type.Field("requrementsSaved", &CollectorSaveData::requrementsSaved);
    }

    std::vector<RequirementsSaveData> requrementsSaved;
};

/// A character is served once it has stopped; the player, once the finger is off the screen too.
bool IsOnTheMove(const Component& holder) {
    const Ref<IMoveable> mover = holder.FindInParents<IMoveable>();
    if (!mover) {
        return false;
    }
    return mover->GetMovementState() == MovementState::running ||
           (Layers::Name(holder.GetNode()->Layer()) == "Player" && Input::IsPointerHeld());
}

} // namespace

SKERRY_REGISTER(ResourcesCollector);

void ResourcesCollector::Describe(Type<ResourcesCollector>& type) {
    using Intake = ResourcesCollector;
    type.Field("requirments", &Intake::requirments);
    type.Field("useCargo", &Intake::useCargo);
    type.Field("isSaveable", &Intake::isSaveable);
    type.Field("updateCompletionOnResourceChanges", &Intake::updateCompletionOnResourceChanges);
    type.Field("animateCollecting", &Intake::animateCollecting);
    type.Field("sourceName", &Intake::sourceName);
    type.Field("onRequirmentsCompleted", &Intake::onRequirmentsCompleted);
    type.Field("overlapBox", &Intake::overlapBox);
    type.Field("cargo", &Intake::cargo);
    type.Field("resourcesEnterPoint", &Intake::resourcesEnterPoint).Required();
    type.Field("resourcesCanvas", &Intake::resourcesCanvas);
    type.Operation("CollectResources", Overload<const ColliderList&>(&Intake::CollectResources));
    type.Operation("UpdateCompletion", &Intake::UpdateCompletion);
    type.Operation("RefreshRequirements", &Intake::RefreshRequirements);
}

void ResourcesCollector::OnCreate() {
    // A building may have handed over its price, and a save its payments, while this was inactive.
    if (!requirments.empty() && !_priceIsSet) {
        SetRequirements();
    }
    // With a cargo in use its node takes the place of the canvas, and SetRequirements leaves the
    // panels unconnected as well.
    if (useCargo) {
        cargo->GetNode()->SetActive(true);
        if (resourcesCanvas) {
            resourcesCanvas->GetNode()->SetActive(false);
        }
    }
}

void ResourcesCollector::SetCollectorRequirments(Requirements newRequirements) {
    requirments = std::move(newRequirements);
    if (resourcesCanvas) {
        resourcesCanvas->EnableRequirmentPanel();
    }
    SetRequirements();
}

void ResourcesCollector::SetRequirements() {
    // Tells OnCreate not to start the lines again, should this object be created fully only after
    // its price was set.
    _priceIsSet = true;
    if (resourcesCanvas) {
        resourcesCanvas->DisableRequirmentPanels(false);
    }

    for (int index = 0; index < std::ssize(requirments); ++index) {
        // Connected before StartLine resets the line, so that any update raised by the reset
        // already reaches the panel.
        if (resourcesCanvas && !useCargo) {
            ShowOnPanel(*requirments[index], index);
        }
        StartLine(*requirments[index]);
    }

    onCollectionChanged(false, nullptr);
    _requirementsCompleted = false;
}

void ResourcesCollector::ShowOnPanel(ResourcesRequirement& line, int panel) const {
    const Ref<UIResourcesCanvas> canvas = resourcesCanvas;
    // The same line may be set again, perhaps at another index; without this the canvas would be
    // told twice, once for the old row.
    line.onRequirementsUpdated.RemoveAll(canvas);
    line.onRequirementsUpdated.Add(canvas, [canvas, panel](const ResourcesRequirement& updated) {
        canvas->OnRequirmentUpdate(updated, panel);
    });
}

void ResourcesCollector::StartLine(ResourcesRequirement& line) const {
    line.InitRequirment();

    // A line that asks for nothing has no row on the panel, so it must not hold up a price.
    if (line.reqiredCount <= 0 && !useCargo) {
        line.SetCollectedCount(0);
    }
}

// UpdateCompletion never counts an empty list as paid, so nothing is announced until a new price
// is set.
void ResourcesCollector::ClearCollectorRequirments() {
    if (resourcesCanvas) {
        resourcesCanvas->DisableRequirmentPanels(true);
    }
    requirments.clear();
    _requirementsCompleted = false;
}

void ResourcesCollector::RefreshRequirements() {
    for (const auto& line : requirments) {
        StartLine(*line);
    }
    _requirementsCompleted = false;
    onCollectionChanged(false, nullptr);
}

// Divides the sums, so large lines weigh more: 3 of 10 and 5 of 30 give 8 / 40 = 0.2. With nothing
// required it is 0 and not 1.
float ResourcesCollector::GetRequirmentsProgress() const {
    double collected = 0;
    double required = 0;
    for (const auto& line : requirments) {
        collected += line->collectedResourcesCount;
        required += line->reqiredCount;
    }
    return required != 0 ? Clamp01(static_cast<float>(collected / required)) : 0;
}

// Counts what is asked for, paid or not. Lines of 50 and 3 give 53, or 3 if the first one's
// resource is the excluded name.
int ResourcesCollector::GetRequirmentsTotalCount(std::string_view exludeResource) const {
    double total = 0;
    for (const auto& line : requirments) {
        total += line->resourcesDataType->Name() != exludeResource ? line->reqiredCount : 0;
    }
    return TruncateToInt(total);
}

Vector3 ResourcesCollector::GetResourceCanvasPosition() const {
    return resourcesCanvas ? resourcesCanvas->Position() : Position();
}

void ResourcesCollector::ScaleCollectedResouresCanvas() {
    if (resourcesCanvas) {
        resourcesCanvas->ScaleOut();
    }
}

// Nothing is taken here. Of several holders the last in the list wins, and a report without one
// keeps the holder from before.
void ResourcesCollector::CollectResources(const ColliderList& colls) {
    for (const Ref<Collider>& collider : colls) {
        if (const auto found = collider ? collider->FindInParents<IResourcesHolder>() : nullptr) {
            holder = found;
        }
    }
}

void ResourcesCollector::CollectFromCurrentHolder() {
    if (holder && IsOnTheMove(*holder->GetComponent())) {
        // Forgotten rather than skipped: after it has stopped, a new report has to name it before
        // it is served again.
        holder = nullptr;
    }
    if (holder) {
        CollectResources(holder);
    }
}

// Each step is a full pass, so with 3 steps an open line that isn't for money can gain up to 3
// items.
void ResourcesCollector::CollectFromHolder(Ref<IResourcesHolder> from, int itterationsCount) {
    for (int step = 0; from && step < itterationsCount; ++step) {
        CollectResources(from);
    }
}

void ResourcesCollector::CollectResources(Ref<IResourcesHolder> from) {
    // By index, and holding each line: completing the price may replace or drop the list.
    for (std::size_t index = 0; index < requirments.size(); ++index) {
        const std::shared_ptr<ResourcesRequirement> line = requirments[index];
        if (line->requirementComplete()) {
            RouteSurplus(*line, from);
        } else {
            CollectLine(*line, from);
        }
    }

    // After a change of price, what a save restored may be all that there is to pay. The intake of
    // a building that was loaded as built is paid up too, but is hidden.
    const bool isOpen = GetNode()->IsActive() && !_requirementsCompleted;
    // CollectLine may have completed the price in the loop above; _requirementsCompleted then
    // keeps it from being announced again here.
    if (isOpen && updateCompletionOnResourceChanges && !useCargo) {
        UpdateCompletion();
    }
}

void ResourcesCollector::CollectLine(ResourcesRequirement& line, Ref<IResourcesHolder> from) {
    const Ref<ResourceData> kind = line.resourcesDataType;
    // Money is asked for by the amount still open, so one item can stand for many, while other
    // kinds are asked for one per pass.
    const ResourcePtr item =
        from->TakeResource(kind, kind->IsMoney() ? line.remainigCount() : 1, sourceName);
    if (!item) {
        return;
    }

    if (const Ref<ResourceView> view = item->GetViewInstance()) {
        view->OnResourceGiven();
        if (animateCollecting) {
            FlyIn(*view, item->GetData()->animationSettings.animationDefaultTime);
        } else {
            view->DestroyInstance();
        }
    }

    line.AddResourceIfVaild(*item);
    // Completion comes before onCollectionChanged, whose listeners may therefore find the price
    // already replaced or cleared. The caller's shared_ptr keeps this line alive through that.
    if (updateCompletionOnResourceChanges) {
        UpdateCompletion();
    }
    onCollectionChanged(CharacterResourceHolder::IsPlayers(from), item);
}

void ResourcesCollector::FlyIn(ResourceView& view, float time) const {
    view.GetNode()->SetParent({});
    view.ShrinkAfter(time * shrinkAtFlightShare);
    view.MoveToCurved(resourcesEnterPoint->Position(), {}, true, false, time,
                      {&view, &ResourceView::DestroyInstance});
}

void ResourcesCollector::RouteSurplus(const ResourcesRequirement& line,
                                      Ref<IResourcesHolder> from) {
    // All of this is checked before taking, because an item once taken isn't handed back here. A
    // cargo that is itself the giver would only be moving its own items around.
    if (!cargo || cargo == from || !cargo->HasEmptySlot() || !cargo->canAddResources) {
        return;
    }

    // What the wallet pays would come back out of the cargo as money that cost nothing.
    const Ref<ResourceData> kind = line.resourcesDataType;
    if (kind->IsMoney() || kind->IsCrystal()) {
        return;
    }

    if (const ResourcePtr item = from->TakeResource(kind, 0, sourceName)) {
        cargo->AddResource(item, ResourceMoveType::linear);
    }
}

void ResourcesCollector::UpdateCompletion() {
    const auto isComplete = [](const auto& line) { return line->requirementComplete(); };
    // all_of is true for an empty list, so that case has to be ruled out, or a cleared price would
    // count as paid.
    if (!requirments.empty() && std::ranges::all_of(requirments, isComplete)) {
        onRequirmentsCompleted();
        _requirementsCompleted = true;
    }
}

std::string ResourcesCollector::Save() const {
    CollectorSaveData record;
    for (const auto& line : requirments) {
        // Untouched lines are left out. The required count goes along so that Load can tell
        // whether the price has changed.
        if (line->collectedResourcesCount > 0) {
            record.requrementsSaved.push_back({line->resourcesDataType->Name(),
                                               line->collectedResourcesCount, line->reqiredCount});
        }
    }
    return ToJson(record);
}

void ResourcesCollector::Load(const std::string& data) {
    for (const RequirementsSaveData& saved : FromJson<CollectorSaveData>(data).requrementsSaved) {
        const auto line = std::ranges::find_if(requirments, [&](const auto& candidate) {
            return candidate->resourcesDataType->Name() == saved.resourceName;
        });
        // A record only counts for the same price: 30 of 50 is dropped if the line now asks for
        // 80. Completion isn't announced from here, even if the restored counts pay for
        // everything.
        if (line != requirments.end() && (*line)->reqiredCount == saved.requiredCount) {
            (*line)->SetCollectedCount(std::max(saved.count, 0));
        }
    }
    onCollectionChanged(false, nullptr);
}

} // namespace game
