#pragma once

#include "engine/models/Blueprint.h"
#include "engine/scene/Component.h"

namespace engine {

/// Shows a model at its node: `Model: buildings/house`. The node gets a `MeshRenderer`, or a
/// `SkinnedMeshRenderer` if the model has bones, and a child node for each part, point and bone.
class Model final : public Component {
public:
    static void Describe(Type<Model>& type);

    /// The same for code. `node` must not show a model yet.
    static Ref<Model> AddTo(Node& node, Ref<Blueprint> blueprint, Table<Color> colors = {});

    const BakedModel& Baked() const { return _blueprint->Bake(_colors); }

    /// The ground that it stands on, in its node's space. Nothing for what moves about.
    std::vector<outline::Points> Footprint() const;

private:
    void OnBuild() override;

    std::vector<Ref<Node>> CreatePieceNodes(const BakedModel& baked) const;

    Ref<Blueprint> _blueprint;
    Table<Color> _colors;
};

} // namespace engine
