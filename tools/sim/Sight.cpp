#include "sim/Sight.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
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

/// The least change in one channel, out of 255, by which the figure shows in a pixel.
constexpr int seenDifference = 40;

/// Two pictures of the same thing, drawn alike, differ by no more than this in a channel.
constexpr int sameColour = 4;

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

Image PictureWithout(std::span<const Ref<Renderer>> renderers) {
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->SetEnabled(false);
    }
    Image picture = WorldPicture();
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->SetEnabled(true);
    }
    return picture;
}

void MoveToLayer(std::span<const Ref<Renderer>> renderers, std::vector<int>& layers) {
    for (const Ref<Renderer>& renderer : renderers) {
        layers.push_back(renderer->GetNode()->Layer());
        renderer->GetNode()->SetLayer(aloneLayer);
    }
}

/// The figure alone on a transparent ground, with whatever stands in front of it in black.
Image PictureAlone(std::span<const Ref<Renderer>> figure,
                   std::span<const Ref<Renderer>> inFront = {}) {
    std::vector<int> layers;
    MoveToLayer(figure, layers);
    MoveToLayer(inFront, layers);
    std::vector<Color> colors;
    for (const Ref<Renderer>& renderer : inFront) {
        colors.push_back(std::exchange(renderer->color, Color::black));
    }

    Image picture = WorldPicture([](Camera& camera) {
        camera.cullingMask = {1U << aloneLayer};
        camera.clear = Camera::Clear::Color;
        camera.backgroundColor = Color::clear;
        camera.drawsShadows = false;
    });

    for (std::size_t index = 0; index < inFront.size(); ++index) {
        inFront[index]->color = colors[index];
    }
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const Ref<Renderer>& renderer =
            index < figure.size() ? figure[index] : inFront[index - figure.size()];
        renderer->GetNode()->SetLayer(layers[index]);
    }
    return picture;
}

int Difference(Pixel a, Pixel b) {
    const auto channel = [](std::uint8_t x, std::uint8_t y) { return std::abs(int(x) - int(y)); };
    return std::max({channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)});
}

} // namespace

double Sighting::CoveredShare() const {
    const int telling = pixels - alike;
    return telling > 0 ? static_cast<double>(covered) / telling : 0;
}

Sighting LookAt(const Node& figure, const Node* load, SightPictures* pictures) {
    const std::vector<Ref<Renderer>> renderers = RenderersOf(figure);
    const std::vector<Ref<Renderer>> loadRenderers =
        load != nullptr ? RenderersOf(*load) : std::vector<Ref<Renderer>>();

    const Image frame = WorldPicture();
    const Image without = PictureWithout(renderers);
    const Image alone = PictureAlone(renderers);
    const Image behindLoad = PictureAlone(renderers, loadRenderers);

    Sighting sighting;
    Image marks = frame;
    for (std::size_t index = 0; index < frame.pixels.size(); ++index) {
        const Pixel own = alone.pixels[index];
        if (own.a < solidAlpha) {
            continue;
        }
        ++sighting.figure;
        if (Difference(own, behindLoad.pixels[index]) > sameColour) {
            continue;
        }
        ++sighting.pixels;
        if (Difference(own, without.pixels[index]) < seenDifference) {
            ++sighting.alike;
            continue;
        }
        if (Difference(frame.pixels[index], without.pixels[index]) < seenDifference) {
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
