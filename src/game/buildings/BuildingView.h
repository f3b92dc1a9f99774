#pragma once

#include "engine/graphics/Renderer.h"
#include "game/Prelude.h"

#include <optional>
#include <vector>

namespace engine {
class Mesh;
}

namespace game {

/// What a building looks like: a ruin that grows scaffolding as it is paid for, and then one
/// graphic for each level.
class BuildingView : public Component {
public:
    static void Describe(Type<BuildingView>& type);

    /// State 0 is the ruin. A state that has no graphic changes nothing.
    virtual void ChangeGraphicState(int stateNumber);

    /// Takes the share of the price that is in.
    virtual void ChangeRepairState(float progressValue);

    void ShowView();
    void HideView();
    void ShowCompleteFx() const;

    /// These three are of the finished graphic, also while that is hidden.
    std::optional<Bounds> GetBounds() const;
    Ref<Mesh> GetMesh() const;
    Ref<Node> GetMeshTransform() const;

private:
    void OnCreate() override;

    void AnnounceRepairState() const;
    void ResetGraphicScale() const;

    /// What pops and wobbles.
    Ref<Node> graphic;
    Vector3 completeFxOffset;

    /// Each repair state appears once the progress is past its entry here.
    std::vector<float> repairStatesEnableProgress{0.05f, 0.4f, 0.8f};
    std::vector<Ref<Node>> repairStates;
    std::vector<Ref<Node>> buildingGraphicStates;
    Ref<Renderer> _finalViewRenderer;

    int _currentStateID = 0;
    Vector3 _graphicScale{1};
    bool _isHidden = false;
};

} // namespace game
