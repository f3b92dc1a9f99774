#pragma once

#include "engine/graphics/Image.h"
#include "engine/scene/Asset.h"

#include <span>

namespace engine {

/// A picture that can be drawn. Texture coordinates start at its bottom left. In content it is a
/// `PatternTexture`; anything else is made in code.
class Texture : public Asset {
public:
    enum class Wrap { Clamp, Repeat };
    enum class Filter { Nearest, Smooth, Mipmaps };

    static void Describe(Type<Texture>& type);

    /// Given an owner, the texture is freed some time after that is gone.
    static Ref<Texture> Create(Image image, Ref<Object> owner = {});

    virtual Vector2Int Size() const { return _image.size; }
    const Image& GetImage() const { return _image; }
    void SetImage(Image image);

    /// Replaces a rectangle, which must lie inside. Only the rows that changed are sent again, so
    /// this suits an atlas that fills up over time.
    void Write(Vector2Int corner, Vector2Int size, std::span<const Pixel> pixels);

    /// For the device: the rows [x, y) that changed since it last asked.
    Vector2Int TakeChangedRows();

    Wrap wrap = Wrap::Clamp;
    Filter filter = Filter::Smooth;

private:
    Image _image;
    Vector2Int _changedRows;
};

} // namespace engine
