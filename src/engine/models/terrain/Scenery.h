#pragma once

#include "engine/models/terrain/Landscape.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A stretch of the world that never moves: roads, bridges, fences and props, written as lines of
/// shapes. At its creation it bakes them into chunks, tells the water what stands in it, and makes
/// the colliders of its decks ("Decks") and of what is solid ("Walls"). It may be moved and turned,
/// but is not meant to stay scaled.
class Scenery : public Component {
public:
    static void Describe(Type<Scenery>& type);

    std::span<const ShapeLine> Shapes() const { return _shapes.Shapes(); }

    /// In its node's space. Known before its creation step too.
    const SiteMarks& Marks();

    /// Hands it the piece of an island's rim that one of its decks crosses. That stays shut while
    /// this scenery is hidden, so nobody walks onto a bridge that is not there.
    void KeepGate(Ref<Collider> gate);

protected:
    void OnCreate() override;

    const Landscape& GetLandscape();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Adds what depends on the rest of the scene.
    virtual void DrawSurroundings(const Brush&) {}

    void CreateChunks();
    void CreateColliders();
    void SetGatesShut(bool areShut);

    ShapeList _shapes;
    Ref<Landscape> _landscape; ///< By default that of the nearest scenery above, or else spring.
    int _seed = 1;

    std::optional<Sculpture> _sculpture;
    std::vector<Ref<Collider>> _gates;
};

} // namespace engine
