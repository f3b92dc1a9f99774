/*
 * Gives each painted renderer one square map, shared by all its decalable materials, and paints
 * decals into it through a projector material. RenderDecal finds or makes the cache entry, poses
 * the mesh and paints each decalable submesh. The cache is the shared state: painting refreshes an
 * entry's lastUse, and a routine started on the first frame drops entries whose renderer is gone,
 * then the longest unused ones while the maps exceed the budget. A dropped renderer loses its
 * decals and gets a new map at its next paint.
 */
#include "effects/decals/DecalsManager.h"

#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/View.h"

#include <bit>

namespace effects {
namespace {

// This property is both marker and slot: having it makes a material decalable, and the map is put
// into it.
constexpr std::string_view decalMapProperty = "_DecalColorMap";
constexpr float budgetCheckSeconds = 8;
// Counts four bytes a texel, so a map of 1024 by 1024 comes to about 4.19 megabytes.
constexpr float megabytesPerTexel = 4 / 1e6f;
constexpr int smallestMapSide = 16;
constexpr int largestMapSide = 4096;

/// Paints four times, a texel off in each diagonal direction.
void PaintPadded(RenderTexture& map, SubMeshPaint paint) {
    for (const Vector2& shift : {Vector2(1, 1), Vector2(-1, -1), Vector2(-1, 1), Vector2(1, -1)}) {
        // Moving the viewport by a texel moves the whole picture in the map, so paint spills just
        // over the edges of each patch of texture coordinates.
        paint.viewport = Rect{shift, Vector2(map.Size()) + shift};
        map.Paint(paint);
    }
}

} // namespace

SKERRY_REGISTER(DecalsManager);

void DecalsManager::Describe(Type<DecalsManager>& type) {
    type.Field("decalProjector", &DecalsManager::decalProjector).Required();
    type.Field("subtractiveProjector", &DecalsManager::subtractiveProjector).Required();
    type.Field("memoryBudget", &DecalsManager::memoryBudget);
    type.Field("texelsPerMeter", &DecalsManager::texelsPerMeter);
    type.Operation("ClearDecalMaps", &DecalsManager::ClearDecalMaps);
}

void DecalsManager::OnCreate() {
    if (instance) {
        // The first manager stays in office, and a later one removes its whole node.
        Destroy(Ref(GetNode()));
    } else {
        instance = this;
    }
}

void DecalsManager::OnFirstFrame() {
    Start(KeepToBudget());
}

void DecalsManager::OnTeardown() {
    // The next scene's manager must not find this one still in office.
    if (instance == this) {
        instance = {};
    }
}

// Painting

Ref<RenderTexture> DecalsManager::RenderDecal(Ref<MeshRenderer> r, Ref<Texture> decal,
                                              Vector3 position, Quaternion rotation, Color color,
                                              Vector2 size, float depth, bool addPadding,
                                              bool cullBack, bool subtract) {
    PackedRenderer* packed = GetPackedRenderer(r);
    if (packed == nullptr) {
        return {};
    }

    // Padding lays four coats.
    if (addPadding && color.a != 1) {
        // An alpha of 0.8 becomes 0.2 for each coat. Full alpha is left alone, so that an opaque
        // decal stays opaque even where only one coat lands.
        color.a /= 4;
    }

    Material& projector = subtract ? *subtractiveProjector : *decalProjector;
    projector.SetTexture("_Decal", decal);
    projector.SetColor("_BaseColor", color);
    projector.SetKeyword("_BACKFACECULLING", cullBack);

    SubMeshPaint paint{.mesh = packed->PosedMesh(),
                       .world = r->GetNode()->WorldMatrix(),
                       .surface = projector.GetSurface(),
                       .viewProjection =
                           View::Orthographic(position, rotation, size, 0, depth).viewProjection};

    // Without a mesh the count is 0, and the map is returned with nothing painted.
    const int subMeshes = paint.mesh ? paint.mesh->SubMeshCount() : 0;
    for (; paint.subMesh < subMeshes; ++paint.subMesh) {
        // A submesh beyond the end of the material list has no material to show the map, so it is
        // skipped like one that is not decalable.
        if (paint.subMesh >= std::ssize(r->SharedMaterials()) ||
            !IsDecalable(r->SharedMaterial(paint.subMesh))) {
            continue;
        }

        if (addPadding) {
            PaintPadded(*packed->texture, paint);
        } else {
            packed->texture->Paint(paint);
        }
    }
    return packed->texture;
}

// Maps

bool DecalsManager::IsDecalable(Ref<Material> m) {
    return m && m->HasProperty(decalMapProperty);
}

std::vector<Ref<Material>> DecalsManager::GetDecalableMaterials(Ref<MeshRenderer> r) {
    std::vector<Ref<Material>> materials;
    std::ranges::copy_if(r->OwnMaterials(), std::back_inserter(materials), IsDecalable);
    return materials;
}

DecalsManager::PackedRenderer* DecalsManager::GetPackedRenderer(Ref<MeshRenderer> r) {
    for (PackedRenderer& packed : rendererCache) {
        // Testing the entry's renderer first keeps a null r from matching an entry whose renderer
        // is gone.
        if (packed.renderer && packed.renderer == r) {
            packed.lastUse = Time::Now();
            return &packed;
        }
    }

    std::vector<Ref<Material>> materials = GetDecalableMaterials(r);
    if (materials.empty()) {
        Log::Warning(
            "Tried to paint decal on object {} which doesn't have any decalable materials applied!",
            r->Label());
        return nullptr;
    }
    // Known renderers have returned above, so a texture found here was not put there by a live
    // entry. Release empties the slot again, which lets a dropped renderer pass this test later.
    if (materials.front()->GetTexture(decalMapProperty)) {
        Log::Warning("Tried to paint decal on object {}, but the decalable material {} appears to "
                     "be misconfigured. (Leave the _DecalColorMap null!).",
                     r->Label(), materials.front()->Label());
        return nullptr;
    }
    return &Pack(r, std::move(materials));
}

DecalsManager::PackedRenderer& DecalsManager::Pack(Ref<MeshRenderer> r,
                                                   std::vector<Ref<Material>> mats) {
    // Extents of length 1.5 at 256 texels a meter give 384, which is rounded up to a side of 512.
    // Both limits are powers of two, so rounding up cannot pass the largest.
    const float texels = glm::length(r->GetBounds().Extents()) * static_cast<float>(texelsPerMeter);
    const int side =
        PackedRenderer::CeilPowerOfTwo(Clamp(RoundToInt(texels), smallestMapSide, largestMapSide));

    const Ref<RenderTexture> map = RenderTexture::Create({side, side}, this);
    for (const Ref<Material>& material : mats) {
        material->SetTexture(decalMapProperty, map);
    }
    // Adding an entry may move the others in memory, so pointers and references to entries taken
    // earlier must not be used after this.
    return rendererCache.emplace_back(PackedRenderer{r, map, std::move(mats), Time::Now()});
}

Ref<Mesh> DecalsManager::PackedRenderer::PosedMesh() {
    const Ref<SkinnedMeshRenderer> skin = renderer.As<SkinnedMeshRenderer>();
    if (!skin) {
        return renderer->mesh;
    }

    // Poses that the map has drawn by now are of no more use.
    if (!texture->HasPendingPaints()) {
        for (const Ref<Mesh>& pose : std::exchange(poses, {})) {
            Assets::Release(pose);
        }
    }
    // Every paint of a skin bakes into a new mesh. Reusing an earlier one would change the pose
    // under a paint that is still waiting.
    const Ref<Mesh> posed = poses.emplace_back(Mesh::Create({}, texture));
    skin->BakeMesh(*posed);
    return posed;
}

int DecalsManager::PackedRenderer::CeilPowerOfTwo(int v) {
    // 300 becomes 512 and 512 stays as it is, while zero or less gives 0.
    return v > 0 ? static_cast<int>(std::bit_ceil(static_cast<unsigned>(v))) : 0;
}

void DecalsManager::PackedRenderer::Release() const {
    for (const Ref<Material>& material : decalableMaterials) {
        if (material) {
            material->SetTexture(decalMapProperty, {});
        }
    }
    Assets::Release(texture);
}

void DecalsManager::ClearDecalMaps() {
    // Entries have no destructor that takes the map off the materials, so each must be released
    // before the cache forgets it.
    std::ranges::for_each(rendererCache, &PackedRenderer::Release);
    rendererCache.clear();
}

// The budget

float DecalsManager::memoryInUsage() const {
    float megabytes = 0;
    for (const PackedRenderer& packed : rendererCache) {
        const Vector2 size(packed.texture->Size());
        megabytes += size.x * size.y * megabytesPerTexel;
    }
    return megabytes;
}

Routine DecalsManager::KeepToBudget() {
    while (true) {
        co_await GameSeconds(budgetCheckSeconds);

        // Entries without a renderer go first, so their maps do not count against the budget and
        // push out ones still in use.
        Validate();
        // The test for an empty cache also ends the loop under a negative budget, which no usage
        // could meet.
        while (!rendererCache.empty() && memoryInUsage() > memoryBudget) {
            RemoveOldest();
        }
    }
}

void DecalsManager::Validate() {
    for (const PackedRenderer& packed : rendererCache) {
        if (!packed.renderer) {
            packed.Release();
        }
    }
    // Released entries must leave the cache at once, or a later pass would release their maps
    // again.
    std::erase_if(rendererCache, [](const PackedRenderer& packed) { return !packed.renderer; });
}

void DecalsManager::RemoveOldest() {
    // The cache must not be empty here, since the result is used without a check. Among equal
    // times the entry packed earliest goes.
    const auto oldest = std::ranges::min_element(rendererCache, {}, &PackedRenderer::lastUse);
    oldest->Release();
    rendererCache.erase(oldest);
}

} // namespace effects
