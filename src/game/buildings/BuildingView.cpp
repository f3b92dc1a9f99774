/*
 * Switches a building between its authored graphics and animates the changes. Progress on the
 * price turns on repair states one after another, a level-up swaps the whole graphic, and hiding
 * or showing works on the view's own node. The scale tweens all share the node in `graphic`, so
 * each first goes back to the scale recorded in `OnCreate`; otherwise an interrupted wobble would
 * become the new normal size. `OnCreate` therefore has to run before any of them.
 */
#include "game/buildings/BuildingView.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/config/Database.h"
#include "game/stage/World.h"

namespace game {
namespace {

constexpr float viewPopSeconds = 0.35f;

/// The finished building springs up from this share of its size.
constexpr Vector3 completionSquash{1.15f, 0.3f, 1.15f};
constexpr float completionPopSeconds = 0.5f;
constexpr float completionOvershoot = 3;

constexpr float repairPunch = 0.1f;
constexpr float repairPunchSeconds = 0.5f;
constexpr int repairVibrations = 8;
constexpr float repairEffectPitch = 90;

} // namespace

SKERRY_REGISTER(BuildingView);

void BuildingView::Describe(Type<BuildingView>& type) {
    type.Field("graphic", &BuildingView::graphic);
    type.Field("completeFxOffset", &BuildingView::completeFxOffset);
    type.Field("repairStatesEnableProgress", &BuildingView::repairStatesEnableProgress);
    type.Field("repairStates", &BuildingView::repairStates);
    type.Field("buildingGraphicStates", &BuildingView::buildingGraphicStates);
    type.Field("_finalViewRenderer", &BuildingView::_finalViewRenderer);
}

void BuildingView::OnCreate() {
    if (graphic) {
        _graphicScale = graphic->LocalScale();
    }
    // Repair states start switched off however they were authored, because `ChangeRepairState`
    // takes an active one as already announced.
    for (const Ref<Node>& state : repairStates) {
        state->SetActive(false);
    }

    // An authored renderer wins. Without one, the last graphic state stands for the finished
    // building, and bounds and mesh are read from the renderer found there.
    if (!_finalViewRenderer && !buildingGraphicStates.empty()) {
        _finalViewRenderer = buildingGraphicStates.back()->FindInChildren<MeshRenderer>();
    }
}

void BuildingView::ChangeGraphicState(int stateNumber) {
    // The signed size keeps a negative number from turning into a huge one; it passes this check
    // and then switches every graphic off. With no graphics at all, even state 0 returns here,
    // before the view is shown.
    if (stateNumber >= std::ssize(buildingGraphicStates)) {
        return;
    }

    ShowView();
    _currentStateID = stateNumber;
    for (int state = 0; state < std::ssize(buildingGraphicStates); ++state) {
        buildingGraphicStates[state]->SetActive(state == stateNumber);
    }
    // The ruin leaves the navmesh as it is; only the graphics after it have it updated, once the
    // new one is active.
    if (stateNumber > 0) {
        World::actualWorld->UpdateNavmesh();
    }
}

// The last threshold passed decides how many states are on, so a jump in progress also turns on
// those it skipped. With the default thresholds, 0.5 is past 0.05 and 0.4 and shows two states;
// exactly 0.4 shows one, as the comparison is strict. States are only switched on here, and one
// that is already on is not announced again.
void BuildingView::ChangeRepairState(float progressValue) {
    std::size_t reached = 0;
    for (std::size_t index = 0; index < repairStatesEnableProgress.size(); ++index) {
        if (repairStatesEnableProgress[index] < progressValue) {
            reached = index + 1;
        }
    }

    for (std::size_t index = 0; index < std::min(reached, repairStates.size()); ++index) {
        if (!repairStates[index]->IsActiveSelf()) {
            repairStates[index]->SetActive(true);
            AnnounceRepairState();
        }
    }
}

void BuildingView::AnnounceRepairState() const {
    if (graphic) {
        ResetGraphicScale();
        tween::PunchScale(graphic, repairPunch, repairPunchSeconds, repairVibrations)
            .SetEase(tween::Ease::OutBounce);
    }

    // The effect plays at the first child of the ruin graphic, and is left out when there are no
    // graphics or that child is null.
    if (const Ref<Node> site =
            buildingGraphicStates.empty() ? nullptr : buildingGraphicStates.front()->Child(0)) {
        const Quaternion rotation =
            GetNode()->Rotation() * AngleAxis(repairEffectPitch, axis::right);
        Database::PlayEffect("Repair", site->Position(), rotation);
    }
}

void BuildingView::ResetGraphicScale() const {
    tween::Kill(graphic);
    graphic->SetLocalScale(_graphicScale);
}

void BuildingView::ShowView() {
    // The exchange records the new state and tells the old one in one step, so only a view that
    // was really hidden pops up. Repeated calls do not restart the animation.
    if (!std::exchange(_isHidden, false)) {
        return;
    }

    GetNode()->SetActive(true);
    if (graphic) {
        ResetGraphicScale();
        tween::Scale(graphic, _graphicScale, viewPopSeconds)
            .From(0.0f)
            .SetEase(tween::Ease::OutBack);
    }
}

void BuildingView::HideView() {
    if (!std::exchange(_isHidden, true)) {
        GetNode()->SetActive(false);
    }
}

void BuildingView::ShowCompleteFx() const {
    // The bounds are those of its full size, whatever the last wobble was doing.
    if (graphic) {
        ResetGraphicScale();
    }
    if (const std::optional<Bounds> bounds = GetBounds()) {
        Database::PlayEffect("Repair_finish", bounds->center + completeFxOffset,
                             GetNode()->Rotation());
    }

    if (graphic) {
        // The squash is taken per axis: a graphic of scale 2 starts 2.3 wide and 0.6 high, then
        // springs back to 2 and overshoots on the way.
        tween::Scale(graphic, _graphicScale, completionPopSeconds)
            .From(_graphicScale * completionSquash)
            .SetEase(tween::Ease::OutBack, completionOvershoot);
    }
}

std::optional<Bounds> BuildingView::GetBounds() const {
    // A view without graphics still answers with a box at its own position. Nothing is returned
    // only when there are graphics but no renderer was authored or found.
    if (buildingGraphicStates.empty()) {
        return Bounds{Position(), Vector3(1)};
    }
    return _finalViewRenderer ? std::optional(_finalViewRenderer->GetBounds()) : std::nullopt;
}

Ref<Mesh> BuildingView::GetMesh() const {
    // Only a `MeshRenderer` has its mesh handed out here; a final renderer of another kind gives
    // null, though its bounds and node are still available.
    const Ref<MeshRenderer> renderer = _finalViewRenderer.As<MeshRenderer>();
    return renderer ? renderer->mesh : nullptr;
}

Ref<Node> BuildingView::GetMeshTransform() const {
    return _finalViewRenderer ? _finalViewRenderer->GetNode() : nullptr;
}

} // namespace game
