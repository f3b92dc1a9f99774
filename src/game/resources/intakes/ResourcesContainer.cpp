/*
 * Keeps resource items in a queue up to a fixed capacity, shows their number on a canvas, and
 * passes them to the player one at a time. AddResource puts items in at the back, and the Open
 * routine, started by OpenContainer, takes them from the front. _isOpening keeps a second routine
 * from starting while one runs, and also holds back the beckoning animation. _hiding tells whether
 * the node is shrinking away, which both ShowContainer and HideContainer check. A deposit does not
 * make the node visible, so that takes a separate call to ShowContainer, as at the end of Load.
 */
#include "game/resources/intakes/ResourcesContainer.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Haptics.h"
#include "engine/types/Record.h"
#include "framework/movement/Player.h"
#include "framework/save/StoredEntries.h"
#include "game/resources/ResourceData.h"
#include "game/resources/ResourceView.h"
#include "game/resources/UIResourcesCanvas.h"

namespace game {
namespace {

constexpr float depositFlightSeconds = 0.8f;
constexpr float depositShrinkDelay = 0.7f;
constexpr float safeScaleSeconds = 0.35f;
constexpr float openingPunch = 0.2f;
constexpr float openingPunchSeconds = 0.5f;
constexpr int openingVibrations = 3;
constexpr float doorSeconds = 0.85f;
constexpr float lingerSeconds = 0.5f;
constexpr float beckonPeriod = 8;
constexpr float beckonFadeSeconds = 0.1f;

struct ContainerSaveData {
    static void Describe(Type<ContainerSaveData>& type) {
        type.Field("resources", &ContainerSaveData::resources);
    }

    std::vector<std::string> resources;
};

} // namespace

SKERRY_REGISTER(ResourcesContainer);

void ResourcesContainer::Describe(Type<ResourcesContainer>& type) {
    using Safe = ResourcesContainer;
    type.Field("_maxCapacity", &Safe::_maxCapacity);
    type.Field("_resourcesCanvas", &Safe::_resourcesCanvas).Required();
    type.Field("_resourceType", &Safe::_resourceType).Required();
    type.Field("_trigger", &Safe::_trigger).Required();
    type.Field("_graphic", &Safe::_graphic).Required();
    type.Field("_openAnim", &Safe::_openAnim).Required();
    type.Field("_resourcesEnterPoint", &Safe::_resourcesEnterPoint).Required();
    type.Field("_exitDelay", &Safe::_exitDelay);
    type.Field("_showCanvas", &Safe::_showCanvas);
    type.Operation("OnPlayerEnter", &Safe::OnPlayerEnter);
    type.Operation("OpenContainer", &Safe::OpenContainer);
}

void ResourcesContainer::OnCreate() {
    _baseGraphicScale = _graphic->LocalScale();
    if (_showCanvas) {
        _resourcesCanvas->EnableSinglePanel(_resourceType->GetIcon());
    }
}

// The item counts as stored at once, while its view is still in flight. With a capacity of 20, the
// item that finds 19 inside is taken and the next one is refused, with its view left untouched.
bool ResourcesContainer::AddResource(const ResourcePtr& resource) {
    if (IsFull()) {
        return false;
    }

    if (const Ref<ResourceView> view = resource->GetViewInstance()) {
        // The shrinking is set for 0.7 s into a flight of 0.8 s, so it falls in the last 0.1 s
        // before the view is destroyed.
        view->ShrinkAfter(depositShrinkDelay);
        view->MoveToCurved(_resourcesEnterPoint->Position(), {}, false, false, depositFlightSeconds,
                           {view, &ResourceView::DestroyInstance});
    }

    resource->SetSourceName("crystals_safe");
    _resourcesCollection.push_back(resource);
    RefreshCount();
    return true;
}

void ResourcesContainer::RefreshCount() const {
    _resourcesCanvas->UpdateSinglePanel(Count(), _maxCapacity);
}

void ResourcesContainer::OpenContainer() {
    if (Count() > 0 && !_isOpening) {
        Start(Open());
    }
}

Routine ResourcesContainer::Open() {
    _isOpening = true;
    _openAnim->SetTrigger("Open");
    // A punch that was cut short could leave the graphic at an odd scale, so each one starts from
    // the scale read in OnCreate.
    _graphic->SetLocalScale(_baseGraphicScale);
    tween::PunchScale(_graphic, openingPunch, openingPunchSeconds, openingVibrations);
    co_await GameSeconds(doorSeconds);

    Haptics::Impulse(HapticStrength::Medium);
    // The count is read once, before the first item leaves. If 3 are inside and a fourth is
    // deposited meanwhile, 3 are handed out and the fourth stays for the next opening.
    for (int left = Count(); left > 0; --left) {
        HandOutOldest();
        co_await GameSeconds(_exitDelay);
    }
    co_await GameSeconds(lingerSeconds);

    _isOpening = false;
    // Counted afresh, because a deposit made during the hand-out or the linger must keep the
    // container on show.
    if (Count() == 0) {
        HideContainer();
    }
}

void ResourcesContainer::HandOutOldest() {
    const ResourcePtr item = _resourcesCollection.front();
    // The view has to exist and stand at the container before the holder gets the item, since the
    // linear move starts from where the view is.
    item->InstantiateView()->GetNode()->SetPosition(Position());
    Player::GetInstance()->FindInChildren<IResourcesHolder>()->AddResource(
        item, ResourceMoveType::linear);

    _resourcesCollection.pop_front();
    RefreshCount();
}

void ResourcesContainer::ShowContainer(bool useAnim) {
    // One that is just shrinking away turns round, or it would vanish with its new crystal.
    if (GetNode()->IsActiveSelf() && !_hiding.IsActive()) {
        return;
    }

    // The old shrinking must stop first, or it would work against the new scale and switch the
    // node off at its end.
    _hiding.Kill();
    GetNode()->SetActive(true);
    _openAnim->Play("idle");
    if (useAnim) {
        tween::Scale(GetNode(), 1, safeScaleSeconds).SetEase(tween::Ease::OutBack);
    } else {
        GetNode()->SetLocalScale(1);
    }
    // No earlier series is still running here, because HideContainer cancels it before the
    // shrinking starts. The first call has no delay, and the others follow every 8 s.
    CallEvery(0, beckonPeriod, {this, &ResourcesContainer::Beckon});
}

void ResourcesContainer::HideContainer() {
    if (!GetNode()->IsActiveSelf() || _hiding.IsActive()) {
        return;
    }

    CancelRepeatingCalls();
    _hiding =
        tween::Scale(GetNode(), 0, safeScaleSeconds).OnComplete({this, [this] {
                                                                     // The node stays active until the shrinking is done,
                                                                     // which is why ShowContainer cannot go by the active
                                                                     // flag alone.
                                                                     GetNode()->SetActive(false);
                                                                 }});
}

void ResourcesContainer::Beckon() {
    if (!_isOpening) {
        _openAnim->CrossFade("Idle_focus", beckonFadeSeconds);
    }
}

void ResourcesContainer::EnableCanvas(float delay) {
    const auto show = [this] {
        _resourcesCanvas->EnableSinglePanel(_resourceType->GetIcon());
        _resourcesCanvas->ScaleOut();
    };
    tween::AfterRealTime(delay, {this, show});
}

void ResourcesContainer::SetLocked(float delay) {
    _trigger->SetEnabled(false);
    tween::AfterRealTime(delay, {this, [this] { _trigger->SetEnabled(true); }});
}

std::string ResourcesContainer::Save() const {
    ContainerSaveData record;
    for (const ResourcePtr& item : _resourcesCollection) {
        // Only the names are stored, oldest first, so Load refills the queue in the order in which
        // it will be handed out.
        record.resources.push_back(item->GetName());
    }
    return ToJson(record);
}

void ResourcesContainer::Load(const std::string& data) {
    const auto record = FromJson<ContainerSaveData>(data);
    LoadEachEntry("a safe", record.resources, [this](const std::string& name) -> EntryFault {
        const Ref<ResourceData> kind = ResourceData::Find(name);
        if (!kind) {
            // An unknown name is reported as this entry's fault, before the null kind could be
            // used to create a model.
            return ResourceData::UnknownKind(name);
        }
        AddResource(kind->CreateModel());
        return std::nullopt;
    });
    if (Count() > 0) {
        ShowContainer(false);
    }
}

} // namespace game
