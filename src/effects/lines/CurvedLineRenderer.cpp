/*
 * Lays a smoothed line through the markers and can bake it into a mesh for a second renderer.
 * Marker positions are gathered into `linePositions`, which both the live path and the freeze
 * read, so gathering comes first. In realtime mode the frame step gathers and lays the line again
 * when a marker has moved; a freeze lays it once, waits, bakes it and then switches the live line
 * and this component off.
 */
#include "effects/lines/CurvedLineRenderer.h"

#include "framework/camera/CameraHandler.h"
#include "framework/functions/LineSmoother.h"

namespace effects {
namespace {

constexpr std::string_view tintProperty = "_TintColor";
constexpr Color readyTint{1, 1, 1, 20.0f / 255};
constexpr float hideSeconds = 0.35f;
constexpr float scrollPerSecond = 3;

} // namespace

SKERRY_REGISTER(CurvedLineRenderer);

void CurvedLineRenderer::Describe(Type<CurvedLineRenderer>& type) {
    type.Field("lineSegmentSize", &CurvedLineRenderer::lineSegmentSize);
    type.Field("lineWidth", &CurvedLineRenderer::lineWidth);
    type.Field("realtimeMode", &CurvedLineRenderer::realtimeMode);
    type.Field("lineRenderer", &CurvedLineRenderer::lineRenderer).Required();
    type.Field("outputMeshRenderer", &CurvedLineRenderer::outputMeshRenderer);
    type.Field("linePoints", &CurvedLineRenderer::linePoints);

    type.Operation("CalculateLine", &CurvedLineRenderer::CalculateLine);
    type.Operation("GetLineReady", &CurvedLineRenderer::GetLineReady);
    type.Operation("BakeMeshRuntime", &CurvedLineRenderer::BakeMeshRuntime);
    type.Operation("BakeMesh", &CurvedLineRenderer::BakeMesh);
    type.Operation("BakeMeshNow", &CurvedLineRenderer::BakeMeshNow);
    type.Operation("HideLines", &CurvedLineRenderer::HideLines);
    type.Operation("AnimateLine", &CurvedLineRenderer::AnimateLine);
}

void CurvedLineRenderer::OnFrame() {
    if (realtimeMode) {
        CalculateLine();
    }
}

void CurvedLineRenderer::CalculateLine() {
    GetPoints();
    SetPointsToLine();
}

void CurvedLineRenderer::GetPoints() {
    linePositions.clear();
    for (const Ref<CurvedLinePoint>& marker : linePoints) {
        linePositions.push_back(marker->Position());
    }
}

void CurvedLineRenderer::SetPointsToLine() {
    // A new count starts the comparison afresh from zero positions.
    if (relativeLinePositionsOld.size() != linePositions.size()) {
        relativeLinePositionsOld.assign(linePositions.size(), {});
    }

    bool hasMoved = false;
    for (std::size_t index = 0; index < linePositions.size(); ++index) {
        // Compared with the position last laid, not that of the last frame, so a slow drift adds
        // up until it shows. The loop does not stop at the first move, as the other old positions
        // need refreshing too. A change of width or segment size alone is not noticed here.
        if (!Approximately(linePositions[index], relativeLinePositionsOld[index])) {
            relativeLinePositionsOld[index] = linePositions[index];
            hasMoved = true;
        }
    }

    if (hasMoved) {
        LayLine();
    }
}

void CurvedLineRenderer::LayLine() {
    lineRenderer->points = LineSmoother::SmoothLine(linePositions, lineSegmentSize);
    lineRenderer->startWidth = lineWidth;
    lineRenderer->endWidth = lineWidth;
}

void CurvedLineRenderer::GetLineReady() {
    // Undoes what `HideLines` leaves behind: an inactive node and an alpha of zero.
    GetNode()->SetActive(true);
    outputMeshRenderer->OwnMaterial()->SetColor(tintProperty, readyTint);
    BakeMeshRuntime();
}

void CurvedLineRenderer::BakeMeshRuntime() {
    // The flag is set before the freeze has run, so a second call during the wait does not start
    // another.
    if (std::exchange(meshBaked, true)) {
        return;
    }

    GetPoints();
    BakeMesh(CameraHandler::MainCamera());
}

void CurvedLineRenderer::BakeMesh(Ref<Camera> mainCam) {
    // Does not gather the points itself: call `GetPoints` or `CalculateLine` beforehand.
    Start(Freeze(mainCam));
}

void CurvedLineRenderer::BakeMeshNow(Ref<Camera> camera) {
    BakeOutput(*camera, false);
}

Routine CurvedLineRenderer::Freeze(Ref<Camera> camera) {
    LayLine();
    co_await EndOfFrame();
    co_await EndOfFrame();

    const Ref<Mesh> mesh = BakeOutput(*camera, true);
    const Node& line = *lineRenderer->GetNode();
    for (Vector3& vertex : mesh->Edit().positions) {
        // The bake is in world space, while the mesh is drawn from a node. Taking off the line
        // node's position and rotation brings it back: with an unturned node at (2, 0, 0), the
        // vertex (3, 1, 0) becomes (1, 1, 0).
        vertex = line.InverseTransformDirection(vertex - line.Position());
    }
    mesh->RecalculateNormals();

    // Only now, with the baked mesh in place, can the live line go without leaving a gap.
    lineRenderer->SetEnabled(false);
    SetEnabled(false);
}

Ref<Mesh> CurvedLineRenderer::BakeOutput(Camera& camera, bool inWorldSpace) {
    // One mesh is kept and overwritten by later bakes.
    if (!_output) {
        _output = Mesh::Create({}, this);
    }

    lineRenderer->BakeMesh(*_output, camera, inWorldSpace);
    outputMeshRenderer->mesh = _output;
    return _output;
}

void CurvedLineRenderer::HideLines() {
    const Ref<Material> material = outputMeshRenderer->OwnMaterial();
    const auto setAlpha = [material](float alpha) {
        // The colour is read again at each step, so the fade changes alpha alone.
        Color tint = material->GetColor(tintProperty);
        tint.a = alpha;
        material->SetColor(tintProperty, tint);
    };

    tween::Number(material->GetColor(tintProperty).a, 0, hideSeconds, {material, setAlpha})
        .OnComplete({this, [this] { GetNode()->SetActive(false); }});
}

void CurvedLineRenderer::AnimateLine() {
    const Ref<Material> material =
        realtimeMode ? lineRenderer->OwnMaterial() : outputMeshRenderer->OwnMaterial();
    // Meant for one call a frame: at 60 frames a second each call moves the texture by 0.05, which
    // makes 3 in a second.
    const Vector2 step{scrollPerSecond * Time::Delta(), 0};
    material->SetTextureOffset(Material::mainTexture, material->GetTextureOffset() + step);
}

} // namespace effects
