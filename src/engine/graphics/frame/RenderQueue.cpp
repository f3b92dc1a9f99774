/*
 * Gathers what is drawn for one view and joins it into draw calls. Between Begin and Finish, the
 * Add methods put items in separate lists, with their instances and indices stored in the order of
 * submission. Finish sorts the lists and hands them to Emit, which copies that data into the plan,
 * so that neighbours of equal state lie side by side and share one command. The plan is a member,
 * so the next Begin empties what Finish returned.
 */
#include "engine/graphics/frame/RenderQueue.h"

#include <tuple>

namespace engine {
namespace {

// glm stores a matrix by columns. Transposing turns the rows into columns, and the conversion
// keeps the first three of them, without the row 0, 0, 0, 1 of an affine matrix.
glm::mat3x4 TopRows(const Matrix4& matrix) {
    return glm::mat3x4(glm::transpose(matrix));
}

Surface SurfaceOf(const Material& material, const MaterialProperties* block) {
    return block != nullptr ? material.GetSurface(*block) : material.GetSurface();
}

Surface SurfaceOf(const TriangleBatch& batch) {
    Surface surface =
        SurfaceOf(batch.material ? *batch.material : *Material::DefaultUnlit(), batch.block);
    surface.testsDepth = surface.testsDepth && batch.testsDepth;
    surface.isDoubleSided = true;
    surface.scissor = batch.scissor;
    if (batch.texture) {
        surface.texture = batch.texture;
    }
    return surface;
}

/// Commands with equal states can be one draw call.
auto StateOf(const DrawCommand& command) {
    const std::uint32_t mesh = command.mesh != nullptr ? command.mesh->Id().index : 0;
    // SortByState compares these from the left, so their order counts too: after its test for
    // water, filled meshes come before outlines.
    return std::tuple(command.isOutline, command.boneCount, command.surface, mesh, command.subMesh,
                      command.isMirrored, command.firstBone, command.hasSilhouette,
                      command.isSilhouette, command.showsThrough, command.isBackdrop);
}

} // namespace

// Comes before the Add methods, since culling and distances read the view and the shadows that are
// set here.
void RenderQueue::Begin(const View& view, const Lighting& lighting,
                        std::optional<ShadowVolume> shadows) {
    _plan.view = view;
    _plan.lighting = lighting;
    _plan.shadows = shadows;

    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    clear(_plan.shadowCommands, _plan.commands, _plan.surfaces, _plan.instances, _plan.bones,
          _plan.flatVertices, _plan.flatIndices);
    clear(_casters, _opaque, _silhouettes, _showThroughs, _sorted, _instances, _indices);
}

const DrawPlan& RenderQueue::Finish() {
    SortByState(_opaque);
    Emit(_opaque, _plan.commands);

    std::ranges::sort(_sorted, {}, [](const Item& item) {
        // Lowest order first, then farthest first, so that blending builds up from the back: at
        // equal order, distance 9 is drawn before 5. Submission settles ties.
        return std::tuple(item.order, -item.distance, item.sequence);
    });
    const auto interface = std::ranges::find_if(
        _sorted, [](const Item& item) { return item.order >= DrawOrder::interface; });
    Emit({_sorted.begin(), interface}, _plan.commands);

    // Once everything opaque is in place, since any of it may hide them, and over everything
    // blended in the world, since any of it may cover them too; but under the interface, whose
    // backdrops give way to them and whose words and icons stay readable over them.
    SortByState(_silhouettes);
    Emit(_silhouettes, _plan.commands);
    SortByState(_showThroughs);
    Emit(_showThroughs, _plan.commands);
    Emit({interface, _sorted.end()}, _plan.commands);

    // Emitted last, because these instances go into the same array as the others: in between, they
    // would part a run that a later Emit still extends.
    SortByState(_casters);
    Emit(_casters, _plan.shadowCommands);
    return _plan;
}

void RenderQueue::AddMesh(const Mesh& mesh, const MeshStyle& style,
                          std::span<const MeshInstance> instances) {
    DrawCommand command{.mesh = &mesh, .count = 1};
    if (!style.bones.empty()) {
        command.firstBone = static_cast<int>(_plan.bones.size());
        command.boneCount = static_cast<int>(std::min(style.bones.size(), MeshStyle::maxBones));
        std::ranges::transform(style.bones, std::back_inserter(_plan.bones), TopRows);
    }

    for (const MeshInstance& instance : instances) {
        const Visibility visibility = Cull(mesh, style, instance.world);
        if (!visibility.isSeen && !visibility.castsShadow) {
            continue;
        }

        // A matrix that mirrors has a negative determinant, such as -1 for a scale of -1, 1, 1.
        const Matrix4& handed = style.bones.empty() ? instance.world : style.bones.front();
        command.isMirrored = glm::determinant(glm::mat3(handed)) < 0;
        for (command.subMesh = 0; command.subMesh < mesh.SubMeshCount(); ++command.subMesh) {
            AddInstance(command, style, instance, visibility);
        }
    }
}

void RenderQueue::AddTriangles(const TriangleBatch& batch) {
    if (batch.indices.empty() ||
        (batch.clip && (batch.clip->size.x <= 0 || batch.clip->size.y <= 0))) {
        return;
    }
    // Tested before anything is stored, so that a throw leaves the queue as it was.
    if (std::ranges::max(batch.indices) >= batch.vertices.size()) {
        throw std::out_of_range("a triangle has a corner that is not among the vertices");
    }

    Surface surface = SurfaceOf(batch);
    const Color tint = surface.color * batch.tint;
    // Tint and texture transform are worked into the vertices below. With both out of the surface,
    // batches that differ only in these can share a draw call.
    const Vector4 uvTransform = std::exchange(surface.textureTransform, {1, 1, 0, 0});

    AddSorted({.surface = Intern(surface),
               .isBackdrop = batch.isBackdrop,
               .first = static_cast<int>(_indices.size()),
               .count = static_cast<int>(batch.indices.size())},
              batch.order);
    // The batch's vertices are not in the plan yet, so the size of that list is where they will
    // start: after 4 earlier ones, index 2 becomes 6.
    for (const std::uint32_t index : batch.indices) {
        _indices.push_back(static_cast<std::uint32_t>(_plan.flatVertices.size()) + index);
    }

    // Clip coordinates come from the positions before the transform. For a clip centred on 10 and
    // 4 wide, x = 12 gives (12 - 10) * 2 / 4 = 1, its edge. Without a clip, zeros put the vertices
    // in the middle.
    const Vector2 clipCenter = batch.clip ? batch.clip->Center() : Vector2();
    const Vector2 clipScale = batch.clip ? 2.0f / batch.clip->size : Vector2();
    for (const FlatVertex& vertex : batch.vertices) {
        _plan.flatVertices.push_back({
            .position = TransformPoint(batch.transform, vertex.position),
            .uv = vertex.uv * Vector2(uvTransform) + Vector2(uvTransform.z, uvTransform.w),
            .clip = (Vector2(vertex.position) - clipCenter) * clipScale,
            .color = Pixel::From(vertex.color * tint),
        });
    }
}

void RenderQueue::AddBillboards(std::span<const Billboard> billboards, const TriangleBatch& style) {
    constexpr std::array<Vector2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

    _billboardVertices.clear();
    _billboardIndices.clear();
    for (const Billboard& billboard : billboards) {
        // A cube with the billboard's diagonal as its side holds it at any angle: 5 for a size of
        // 3 by 4.
        if (!GetView().frustum.Intersects(
                {billboard.position, Vector3(glm::length(billboard.size))})) {
            continue;
        }

        const auto first = static_cast<std::uint32_t>(_billboardVertices.size());
        _billboardIndices.insert(_billboardIndices.end(),
                                 {first, first + 1, first + 2, first, first + 2, first + 3});

        const Quaternion rotation = GetView().rotation * AngleAxis(-billboard.angle, axis::forward);
        for (const Vector2& corner : corners) {
            const Vector3 offset = rotation * Vector3((corner - 0.5f) * billboard.size, 0);
            const Vector2 uv = billboard.uv.position + corner * billboard.uv.size;
            _billboardVertices.push_back({billboard.position + offset, uv, billboard.color});
        }
    }

    // The corners are in the world already, hence the plain transform. The billboards become one
    // item with one distance, so they are drawn in the order given.
    TriangleBatch batch = style;
    batch.vertices = _billboardVertices;
    batch.indices = _billboardIndices;
    batch.transform = Matrix4();
    AddTriangles(batch);
}

void RenderQueue::AddPaint(const SubMeshPaint& paint) {
    if (paint.mesh && paint.subMesh >= 0 && paint.subMesh < paint.mesh->SubMeshCount()) {
        AddSorted({.mesh = paint.mesh.Get(),
                   .subMesh = paint.subMesh,
                   .surface = Intern(paint.surface),
                   .first = PackInstance({paint.world}, paint.surface.color),
                   .count = 1},
                  {});
    }
}

RenderQueue::Visibility RenderQueue::Cull(const Mesh& mesh, const MeshStyle& style,
                                          const Matrix4& world) const {
    const Bounds bounds = mesh.PosedBounds(style.bones).Transformed(world);
    if (!IsFinite(bounds.center)) {
        return {};
    }

    const Frustum& frustum = GetView().frustum;
    return {frustum.Intersects(bounds),
            style.castsShadows && _plan.shadows && _plan.shadows->Reaches(bounds, frustum)};
}

void RenderQueue::AddInstance(DrawCommand command, const MeshStyle& style,
                              const MeshInstance& instance, Visibility visibility) {
    Surface surface = SurfaceOf(*style.MaterialFor(command.subMesh), style.block);
    surface.scissor = style.scissor;
    const bool isOpaque = surface.blend == Blend::Opaque;
    // Packed once for both the caster and the visible command. The index grows with submission, so
    // it also serves as the sequence.
    command.first = PackInstance(instance, surface.color);

    // Before it has a surface, so that casters of every material share a call.
    if (visibility.castsShadow && isOpaque) {
        _casters.push_back({.command = command, .sequence = command.first});
    }
    if (!visibility.isSeen) {
        return;
    }

    // The depth test settles what hides what among these, so they may be regrouped by state. The
    // others need their place by order and distance.
    const bool isInDepthOrder = isOpaque && surface.testsDepth && style.order == 0;
    // This holds `command` by reference, so the second call adds the outline with the values set
    // in between.
    const auto add = [&] {
        if (isInDepthOrder) {
            _opaque.push_back({.command = command, .sequence = command.first});
        } else {
            AddSorted(command, {style.order, instance.world[3]});
        }
    };
    command.surface = Intern(surface);
    command.hasSilhouette = isInDepthOrder && style.silhouetteColor.a > 0;
    command.showsThrough = command.hasSilhouette && style.showThrough > 0;
    add();

    if (command.hasSilhouette) {
        AddSilhouette(command, style, instance);
        if (command.showsThrough) {
            AddShowThrough(command, surface, style, instance);
        }
    }

    if (style.outlineWidth > 0) {
        command.isOutline = true;
        command.surface = Intern({.scissor = style.scissor});
        command.first = PackInstance({instance.world}, style.outlineColor, style.outlineWidth);
        add();
    }
}

// Works on a copy of the command, since the caller goes on to use its flags.
void RenderQueue::AddSilhouette(DrawCommand command, const MeshStyle& style,
                                const MeshInstance& instance) {
    command.hasSilhouette = false;
    command.isSilhouette = true;
    command.surface = Intern({.blend = Blend::Alpha, .scissor = style.scissor});
    command.first = PackInstance({instance.world}, style.silhouetteColor, style.silhouetteEdge);
    _silhouettes.push_back({.command = command, .sequence = command.first});
}

/// The mesh once more, in part, where it is the nearest opaque thing: the same colours blended over
/// themselves change nothing, and over what covers it they show it.
void RenderQueue::AddShowThrough(DrawCommand command, Surface surface, const MeshStyle& style,
                                 const MeshInstance& instance) {
    command.hasSilhouette = false;
    command.showsThrough = false;
    surface.blend = Blend::Alpha;
    command.surface = Intern(surface);
    // The share goes into the instance's tint, since Intern drops the surface's colour: an alpha
    // of 0.8 at a show-through of 0.5 becomes 0.4.
    command.first =
        PackInstance(instance, surface.color.WithAlpha(surface.color.a * style.showThrough));
    _showThroughs.push_back({.command = command, .sequence = command.first});
}

int RenderQueue::PackInstance(const MeshInstance& instance, Color tint, float setting) {
    _instances.push_back(
        {TopRows(instance.world), instance.color * tint, instance.sunBend, setting});
    return static_cast<int>(_instances.size()) - 1;
}

void RenderQueue::AddSorted(const DrawCommand& command, const DrawOrder& order) {
    // Measured along the view's direction, not straight to the point. NaN would break the sort,
    // which needs a consistent order, so a distance that is not finite counts as 0.
    const float distance =
        glm::dot(order.position - GetView().position, GetView().rotation * axis::forward);
    _sorted.push_back({command, order.order, std::isfinite(distance) ? distance : 0,
                       static_cast<int>(_sorted.size())});
}

// Surfaces that differ in colour alone get one index, so callers put the colour into instances or
// vertices instead.
int RenderQueue::Intern(Surface surface) {
    surface.color = Color::white;

    const auto index = std::ranges::find(_plan.surfaces, surface) - _plan.surfaces.begin();
    if (index == std::ssize(_plan.surfaces)) {
        _plan.surfaces.push_back(surface);
    }
    return static_cast<int>(index);
}

void RenderQueue::SortByState(std::vector<Item>& items) const {
    // The sea comes last: its pixels are the dearest, and most of them are hidden by then.
    std::ranges::sort(items, {}, [this](const Item& item) {
        // Casters all keep surface 0, and there may be no surfaces at all if none of the casters
        // is seen, hence the test for an empty list. Whatever surface 0 is, the answer is the same
        // for all casters and leaves their order alone.
        const bool isWater =
            !_plan.surfaces.empty() && _plan.surfaces[item.command.surface].shader == Shader::Water;
        return std::tuple(isWater, StateOf(item.command), item.sequence);
    });
}

void RenderQueue::Emit(std::span<const Item> items, std::vector<DrawCommand>& commands) {
    for (const Item& item : items) {
        const DrawCommand& command = item.command;
        const bool isFlat = command.mesh == nullptr;

        // Only the last command can grow, which is why sorting by state saves calls. `first` turns
        // from a place in the submitted data into one in the plan: two instances of equal state,
        // emitted when the plan holds 5, give a first of 5 and a count of 2.
        if (commands.empty() || StateOf(commands.back()) != StateOf(command)) {
            commands.push_back(command);
            commands.back().first =
                static_cast<int>(isFlat ? _plan.flatIndices.size() : _plan.instances.size());
            commands.back().count = 0;
        }
        commands.back().count += command.count;

        if (isFlat) {
            const auto first = _indices.begin() + command.first;
            _plan.flatIndices.insert(_plan.flatIndices.end(), first, first + command.count);
        } else {
            _plan.instances.push_back(_instances[command.first]);
        }
    }
}

} // namespace engine
