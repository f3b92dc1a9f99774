/*
 * Keeps what drawn components have in common: their materials, their settings and their place in
 * the render scene, which they join when enabled and leave when disabled. Subclasses turn this
 * state into a style for the draw list. The material list may be empty or shorter than the slots
 * in use; lookups then fall back on the last entry or the default.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/frame/RenderScene.h"

namespace engine {

SKERRY_REGISTER(Renderer);

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("materials", &Renderer::_materials);
    type.Field("color", &Renderer::color);
    type.Field("castsShadows", &Renderer::castsShadows);
    type.Field("sortingOrder", &Renderer::sortingOrder);
    type.Field("isStatic", &Renderer::isStatic);
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    _materials = std::move(materials);
}

Ref<Material> Renderer::SharedMaterial(int slot) const {
    if (_materials.empty()) {
        return DefaultMaterial();
    }
    // A slot past the end gets the last material: with two in the list, slot 5 gives the second.
    const Ref<Material>& material = _materials[Clamp<int>(slot, 0, std::ssize(_materials) - 1)];
    return material ? material : DefaultMaterial();
}

void Renderer::SetSharedMaterial(Ref<Material> material, int slot) {
    // Every slot is filled first, or those after this one would follow it.
    while (std::ssize(_materials) < std::max(slot + 1, SlotCount())) {
        // Each new entry is what the slot showed so far. With an empty list and two slots, setting
        // slot 0 first makes the list default, default, so slot 1 keeps the default.
        _materials.push_back(SharedMaterial(static_cast<int>(_materials.size())));
    }
    _materials.at(slot) = material;
}

Ref<Material> Renderer::OwnMaterial(int slot) {
    const Ref<Material> current = SharedMaterial(slot);
    // A copy made earlier is handed back, so repeated calls do not pile up copies. A slot beyond
    // the list only borrows its material from another entry, so it gets a copy even if that one is
    // already owned.
    if (slot < std::ssize(_materials) &&
        std::ranges::find(_ownMaterials, current) != _ownMaterials.end()) {
        return current;
    }

    const Ref<Material> copy = Assets::Copy(current, this);
    _ownMaterials.push_back(copy);
    SetSharedMaterial(copy, slot);
    return copy;
}

const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    for (int slot = 0; slot < std::max<int>(SlotCount(), std::ssize(_materials)); ++slot) {
        OwnMaterial(slot);
    }
    return _materials;
}

void Renderer::HideFromCameras() {
    Service<RenderScene>().Remove(*this);
}

void Renderer::OnEnable() {
    Service<RenderScene>().Add(*this);
}

void Renderer::OnDisable() {
    Service<RenderScene>().Remove(*this);
}

MeshStyle Renderer::Style() const {
    // Holds pointers into this renderer, not copies, so it must be used before the materials or
    // the block change.
    MeshStyle style{
        .materials = _materials,
        .block = _block.IsEmpty() ? nullptr : &_block,
        .castsShadows = castsShadows,
        .order = sortingOrder,
    };
    if (_materials.empty()) {
        // Kept in a member because the style only points at its materials; a local would be gone
        // on return.
        _defaultMaterial = DefaultMaterial();
        style.materials = {&_defaultMaterial, 1};
    }
    return style;
}

TriangleBatch Renderer::FlatStyle() const {
    return {
        .tint = color,
        .material = SharedMaterial(),
        .block = _block.IsEmpty() ? nullptr : &_block,
        .order = {sortingOrder, Position()},
    };
}

} // namespace engine
