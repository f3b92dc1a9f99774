#include "sim/Sight.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshSilhouette.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"

#include <functional>
#include <tuple>

namespace sim {

using namespace engine;

namespace {

/// No content names it, so nothing else is on it while the figure is drawn alone.
constexpr int aloneLayer = Layers::count - 1;

/// Below this, the figure's own pixel is mixed with what is around it.
constexpr std::uint8_t solidAlpha = 250;

/// Two pictures of the same thing, drawn alike, differ by no more than this in a channel.
constexpr int sameColour = 4;

/// The share of a pixel that a figure without a show-through must have to be seen: as much as a
/// half see-through cover leaves of it.
constexpr float plainSeenShare = 0.5f;

constexpr Pixel coveredMark{255, 0, 64, 255};

/// The renderers that draw the figure now.
std::vector<Ref<Renderer>> RenderersOf(const Node& figure) {
    std::vector<Ref<Renderer>> renderers = figure.FindAllInChildren<Renderer>();
    std::erase_if(renderers, [](const Ref<Renderer>& renderer) { return !renderer->IsEnabled(); });
    return renderers;
}

/// What the main camera alone draws: the world and what stands in it, without the interface on the
/// screen. `setUp` may change the camera for this picture.
Image WorldPicture(const std::function<void(Camera&)>& setUp = {}) {
    Camera& camera = *Camera::Main();
    const auto settings = std::tuple(camera.targetTexture, camera.cullingMask, camera.clear,
                                     camera.backgroundColor, camera.drawsShadows);

    const Ref<RenderTexture> target = RenderTexture::Create(Screen::Size());
    camera.targetTexture = target;
    if (setUp) {
        setUp(camera);
    }
    camera.Render();
    std::tie(camera.targetTexture, camera.cullingMask, camera.clear, camera.backgroundColor,
             camera.drawsShadows) = settings;
    return Graphics::ReadPixels(*target);
}

/// The figure alone on a transparent ground.
Image PictureAlone(std::span<const Ref<Renderer>> figure) {
    std::vector<int> layers;
    for (const Ref<Renderer>& renderer : figure) {
        layers.push_back(renderer->GetNode()->Layer());
        renderer->GetNode()->SetLayer(aloneLayer);
    }

    Image picture = WorldPicture([](Camera& camera) {
        camera.cullingMask = {1U << aloneLayer};
        camera.clear = Camera::Clear::Color;
        camera.backgroundColor = Color::clear;
        camera.drawsShadows = false;
    });

    for (std::size_t index = 0; index < figure.size(); ++index) {
        figure[index]->GetNode()->SetLayer(layers[index]);
    }
    return picture;
}

/// How a renderer draws, so that it can be put back.
struct Look {
    std::vector<Ref<Material>> materials;
    MaterialProperties block;
    Color color;
};

/// The world with the figure in `key` alone, whatever its own colours: black, unlit, and glowing
/// in the key. Its silhouettes take the key too, each at its own opacity, with no darker edge.
Image PictureKeyed(std::span<const Ref<Renderer>> figure,
                   std::span<const Ref<MeshSilhouette>> silhouettes, Color key) {
    const Ref<Material> flat = Material::Create(Shader::Unlit);
    flat->SetColor("_Color", Color::black);
    flat->SetColor("_EmissionColor", key);

    std::vector<Look> looks;
    for (const Ref<Renderer>& renderer : figure) {
        looks.push_back({renderer->SharedMaterials(), renderer->PropertyBlock(), renderer->color});
        renderer->SetSharedMaterials({flat});
        renderer->SetPropertyBlock({});
        renderer->color = Color::black;
    }
    std::vector<Color> colors;
    std::vector<float> edges;
    for (const Ref<MeshSilhouette>& silhouette : silhouettes) {
        colors.push_back(std::exchange(silhouette->color, key.WithAlpha(silhouette->color.a)));
        edges.push_back(std::exchange(silhouette->edge, 0.0f));
    }

    Image picture = WorldPicture();

    for (std::size_t index = 0; index < figure.size(); ++index) {
        figure[index]->SetSharedMaterials(looks[index].materials);
        figure[index]->SetPropertyBlock(looks[index].block);
        figure[index]->color = looks[index].color;
    }
    for (std::size_t index = 0; index < silhouettes.size(); ++index) {
        silhouettes[index]->color = colors[index];
        silhouettes[index]->edge = edges[index];
    }
    return picture;
}

/// The silhouettes that draw the figure where it is hidden: on it, or on a node above it.
std::vector<Ref<MeshSilhouette>> SilhouettesOf(const Node& figure) {
    std::vector<Ref<MeshSilhouette>> silhouettes = figure.FindAllInChildren<MeshSilhouette>();
    if (const Ref<MeshSilhouette> above = figure.FindInParents<MeshSilhouette>()) {
        if (std::ranges::find(silhouettes, above) == silhouettes.end()) {
            silhouettes.push_back(above);
        }
    }
    return silhouettes;
}

/// What share of a pixel the figure must have to be seen: the least that it is drawn with where
/// something covers it, its silhouette behind what is opaque and its show-through under what is
/// blended.
float SeenShare(std::span<const Ref<MeshSilhouette>> silhouettes) {
    for (const Ref<MeshSilhouette>& silhouette : silhouettes) {
        if (silhouette->showThrough > 0) {
            return std::min(silhouette->showThrough, silhouette->color.a);
        }
    }
    return plainSeenShare;
}

/// The figure's share of a pixel, out of 255, from the pixel with the figure in white and in black.
int KeyShare(Pixel white, Pixel black) {
    const auto channel = [](std::uint8_t x, std::uint8_t y) { return int(x) - int(y); };
    return std::min(
        {channel(white.r, black.r), channel(white.g, black.g), channel(white.b, black.b)});
}

} // namespace

double Sighting::CoveredShare() const {
    return figure > 0 ? static_cast<double>(covered) / figure : 0;
}

Sighting LookAt(const Node& figure, SightPictures* pictures) {
    const std::vector<Ref<Renderer>> renderers = RenderersOf(figure);
    const std::vector<Ref<MeshSilhouette>> silhouettes = SilhouettesOf(figure);
    const int seenShare = static_cast<int>(SeenShare(silhouettes) * 255) - sameColour;

    const Image frame = WorldPicture();
    const Image alone = PictureAlone(renderers);
    const Image white = PictureKeyed(renderers, silhouettes, Color::white);
    const Image black = PictureKeyed(renderers, silhouettes, Color::black);

    Sighting sighting;
    Image marks = frame;
    for (std::size_t index = 0; index < frame.pixels.size(); ++index) {
        if (alone.pixels[index].a < solidAlpha) {
            continue;
        }
        ++sighting.figure;
        if (KeyShare(white.pixels[index], black.pixels[index]) < seenShare) {
            ++sighting.covered;
            marks.pixels[index] = coveredMark;
        }
    }

    if (pictures != nullptr) {
        *pictures = {frame, std::move(marks)};
    }
    return sighting;
}

} // namespace sim
