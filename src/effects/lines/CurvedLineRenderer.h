#pragma once

#include "effects/Prelude.h"
#include "effects/lines/CurvedLinePoint.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"

namespace effects {

/// A smooth line through a chain of markers. It can follow them as they move, or be frozen into a
/// mesh.
class CurvedLineRenderer final : public Component {
public:
    static void Describe(Type<CurvedLineRenderer>& type);

    /// The two steps below, one after the other.
    void CalculateLine();
    void GetPoints();
    /// Leaves the line alone unless a marker has moved.
    void SetPointsToLine();

    /// Shows the frozen line faintly, freezing it if need be.
    void GetLineReady();
    /// Gathers the points and freezes the line for the main camera, the first time only.
    void BakeMeshRuntime();
    /// Freezes the points that were last gathered, two frames from now. The live line then stops.
    void BakeMesh(Ref<Camera> mainCam);
    /// Copies the live line into the mesh, and leaves it running.
    void BakeMeshNow(Ref<Camera> camera);

    /// Fades the frozen line out, and then deactivates the node.
    void HideLines();
    /// Scrolls the texture by one frame's worth.
    void AnimateLine();

    float lineSegmentSize = 0.15f;
    float lineWidth = 0.1f;
    bool realtimeMode = false; ///< Follows the markers every frame.
    Ref<LineRenderer> lineRenderer;
    Ref<MeshRenderer> outputMeshRenderer; ///< Receives the frozen line.
    std::vector<Ref<CurvedLinePoint>> linePoints;

private:
    void OnFrame() override;

    void LayLine();
    Routine Freeze(Ref<Camera> camera);
    Ref<Mesh> BakeOutput(Camera& camera, bool inWorldSpace);

    std::vector<Vector3> linePositions;
    std::vector<Vector3> relativeLinePositionsOld; ///< As of the last time that the line was laid.
    bool meshBaked = false;
    Ref<Mesh> _output;
};

} // namespace effects
