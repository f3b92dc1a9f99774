/*
 * Gives tests a fixed view from above in which a place on the ground maps to a known pixel. A test
 * lays floors, calls `Shoot` to capture a picture, and then reads colours from it with `Ground`.
 * The picture is a copy of that moment, so later changes show only after another `Shoot`.
 */
#pragma once

#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/PrimitiveMesh.h"
#include "engine/graphics/Screen.h"
#include "support/AppTest.h"

namespace testing_support {

/// A camera looks straight down on 20 by 20 units of black, with +z up the picture, 200 pixels a
/// side; floors of flat colour are laid under it.
class TopDownTest : public AppTest {
protected:
    TopDownTest() {
        StartScene(R"(
- name: Camera
  at: [0, 20, 0]
  turn: [90, 0, 0]
  components:
    Camera: {orthographic: true, orthographicSize: 10, backgroundColor: "#000000"}
)");
        // The view is 20 units high, twice the orthographic size, so 200 pixels give 10 to a unit.
        engine::Screen::Set({200, 200});
        _camera = At<engine::Camera>("Camera");
    }

    // `T` may be another component, provided it has a `mesh`, a `color` and `SetSharedMaterial`.
    template <class T = engine::MeshRenderer>
    static engine::Ref<T> AddFloor(
        engine::Vector3 position, float side, engine::Color color,
        engine::Ref<engine::Material> material = engine::Material::Create(engine::Shader::Unlit)) {
        const engine::Ref<engine::Node> node = engine::Node::Create("Floor");
        node->SetPosition(position);
        node->SetLocalScale(side);

        const engine::Ref<T> renderer = node->AddComponent<T>();
        renderer->mesh = engine::PrimitiveMesh::Shared(engine::PrimitiveMesh::Shape::Floor);
        renderer->color = color;
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    void Shoot() { _picture = engine::Graphics::Capture(); }

    engine::Pixel Ground(float x, float z) const {
        // Floors at other heights are read rightly too, since an orthographic view straight down
        // ignores y.
        const engine::Vector2Int pixel = _camera->WorldToScreenPoint({x, 0, z});
        return _picture.At(pixel.x, pixel.y);
    }

    engine::Ref<engine::Camera> _camera;
    engine::Image _picture;
};

} // namespace testing_support
