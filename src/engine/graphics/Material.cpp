/*
 * Stores a shader's settings and named values, and boils them down to the flat Surface that
 * describes the look. Setters write a value and drop the cached surface, and the next GetSurface
 * without a block builds it again through the overload, with an empty block. That overload lays a
 * renderer's block over the material's own properties, name by name, and caches nothing. A new
 * setter has to reset the cache too, or the old look would go on being returned.
 */
#include "engine/graphics/Material.h"

namespace engine {
namespace {

// An entry that holds zero or an empty ref still counts as found, and does not give way to the
// fallback.
template <class T>
T EntryOr(const Table<T>& table, std::string_view name, T fallback) {
    const T* found = table.Find(name);
    return found != nullptr ? *found : fallback;
}

/// A material's properties with a block laid over them.
struct LayeredProperties {
    // Both are references, so this may live only as long as the two sets it was built from.
    const MaterialProperties& below;
    const MaterialProperties& above;

    // The block wins, then the material, then the fallback: with _Dissolve at 0.2 below and 0.5
    // above, this gives 0.5.
    float Get(std::string_view name, float fallback) const {
        return EntryOr(above.floats, name, EntryOr(below.floats, name, fallback));
    }

    Color Get(std::string_view name, Color fallback) const {
        return EntryOr(above.colors, name, EntryOr(below.colors, name, fallback));
    }

    Vector4 Get(std::string_view name, Vector4 fallback) const {
        return EntryOr(above.vectors, name, EntryOr(below.vectors, name, fallback));
    }

    // An empty texture in the block hides the material's own, so a block can take a texture away.
    Ref<Texture> GetTexture(std::string_view name) const {
        return EntryOr(above.textures, name, EntryOr(below.textures, name, {}));
    }
};

// Starts from the defaults of WaterLook and passes its numbers and colours as their own fallbacks,
// so an absent property leaves its field as it was. An absent texture comes out empty.
WaterLook ResolveWater(const LayeredProperties& properties) {
    // The order has to match that of look.bands, as a name is paired with a band by index alone.
    constexpr std::array<std::string_view, WaterLook::bandCount> bandNames{
        "_IntersectionsColor", "_LagoonColor", "_ShelfColor", "_WaterColor", "_farColor"};

    WaterLook look;
    for (std::size_t band = 0; band < bandNames.size(); ++band) {
        look.bands[band] = properties.Get(bandNames[band], look.bands[band]);
    }
    look.deepDistance = properties.Get("_WaterDeep", look.deepDistance);
    look.farDistance = properties.Get("_farColorDistance", look.farDistance);
    // Easily confused: _WaterDepth sets the wobble of the bands, while _WaterDeep sets a distance.
    look.bandWobble = properties.Get("_WaterDepth", look.bandWobble);
    look.shoreAlpha = properties.Get("_WaterMinAlpha", look.shoreAlpha);

    look.foamColor = properties.Get("_BorderColor", look.foamColor);
    look.foamWidth = properties.Get("_BorderWidth", look.foamWidth);
    look.waveHeight = properties.Get("_WaterHeight", look.waveHeight);

    look.netTiling = properties.Get("_Tiling", Vector4(look.netTiling, 0, 0));
    look.warpTiling = properties.Get("_DistTiling", Vector4(look.warpTiling, 0, 0));
    look.netTexture = properties.GetTexture("_WaterTex");
    look.warpTexture = properties.GetTexture("_DistTex");

    // Drift travels in x and z, and y is ignored: a vector of (1, 5, 2, 0) gives a drift of (1,
    // 2).
    const Vector4 drift =
        properties.Get("_MoveDirection", Vector4(look.drift.x, 0, look.drift.y, 0));
    look.drift = {drift.x, drift.z};
    return look;
}

} // namespace

SKERRY_REGISTER(Material);

void Material::Describe(Type<Material>& type) {
    type.Folder("materials");
    type.Field("shader", &Material::_shader);
    type.Field("blend", &Material::_blend);
    type.Field("isDoubleSided", &Material::_isDoubleSided);
    type.Field("testsDepth", &Material::_testsDepth);

    type.Field("floats", &Material::_properties, &MaterialProperties::floats);
    type.Field("colors", &Material::_properties, &MaterialProperties::colors);
    type.Field("vectors", &Material::_properties, &MaterialProperties::vectors);
    type.Field("textures", &Material::_properties, &MaterialProperties::textures);
    type.Field("textureOffsets", &Material::_textureOffsets);
    type.Field("textureScales", &Material::_textureScales);
    type.Field("keywords", &Material::_keywords);
}

Ref<Material> Material::Create(Shader shader, Blend blend, Ref<Object> owner) {
    const Ref<Material> material = Assets::Create<Material>(owner);
    material->SetShader(shader);
    material->SetBlend(blend);
    return material;
}

Ref<Material> Material::Default() {
    // One instance is shared by all callers, so a change made to it shows wherever it is used.
    static Ref<Material> material;
    if (!material) {
        material = Create(Shader::Lit);
    }
    return material;
}

Ref<Material> Material::DefaultUnlit() {
    static Ref<Material> material;
    if (!material) {
        material = Create(Shader::Unlit, Blend::Alpha);
        material->SetDoubleSided(true);
    }
    return material;
}

void Material::SetShader(Shader shader) {
    _shader = shader;
    _surface.reset();
}

void Material::SetBlend(Blend blend) {
    _blend = blend;
    _surface.reset();
}

void Material::SetDoubleSided(bool isDoubleSided) {
    _isDoubleSided = isDoubleSided;
    _surface.reset();
}

void Material::SetTestsDepth(bool testsDepth) {
    _testsDepth = testsDepth;
    _surface.reset();
}

bool Material::HasProperty(std::string_view name) const {
    return _properties.floats.Contains(name) || _properties.colors.Contains(name) ||
           _properties.vectors.Contains(name) || _properties.textures.Contains(name);
}

float Material::GetFloat(std::string_view name) const {
    return EntryOr(_properties.floats, name, {});
}

Color Material::GetColor(std::string_view name) const {
    return EntryOr(_properties.colors, name, {});
}

Vector4 Material::GetVector(std::string_view name) const {
    return EntryOr(_properties.vectors, name, {});
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    return EntryOr(_properties.textures, name, {});
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    return EntryOr(_textureOffsets, name, {});
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    // One rather than zero, as a scale of zero would spread a single point of the texture over the
    // whole surface.
    return EntryOr(_textureScales, name, {1, 1});
}

void Material::SetFloat(std::string_view name, float value) {
    _properties.floats[name] = value;
    _surface.reset();
}

void Material::SetColor(std::string_view name, Color value) {
    _properties.colors[name] = value;
    _surface.reset();
}

void Material::SetVector(std::string_view name, Vector4 value) {
    _properties.vectors[name] = value;
    _surface.reset();
}

void Material::SetTexture(std::string_view name, Ref<Texture> value) {
    _properties.textures[name] = value;
    _surface.reset();
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    _textureOffsets[name] = offset;
    _surface.reset();
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    _textureScales[name] = scale;
    _surface.reset();
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    // Erasing first keeps a keyword from being listed twice when it is enabled again.
    std::erase(_keywords, keyword);
    if (enabled) {
        _keywords.emplace_back(keyword);
    }
    _surface.reset();
}

// The reference holds only until the next setter call, which destroys the cached value.
const Surface& Material::GetSurface() const {
    if (!_surface) {
        _surface = GetSurface({});
    }
    return *_surface;
}

Surface Material::GetSurface(const MaterialProperties& block) const {
    const LayeredProperties properties{_properties, block};

    // The three tints multiply, and a missing one counts as white, which changes nothing. Texture
    // scale, offset and keywords come from the material alone: a block has no tables for them.
    Surface surface{
        .shader = _shader,
        .blend = _blend,
        .isDoubleSided = _isDoubleSided,
        .testsDepth = _testsDepth,
        .skipsBackFaces = HasKeyword("_BACKFACECULLING"),
        .color = properties.Get(mainColor, Color::white) *
                 properties.Get("_BaseColor", Color::white) *
                 properties.Get("_TintColor", Color::white),
        .emission = properties.Get("_EmissionColor", Color::black).ToVector(),
        .texture = properties.GetTexture(_shader == Shader::Projector ? "_Decal" : mainTexture),
        .textureTransform = {GetTextureScale(), GetTextureOffset()},
        .alphaMask = properties.GetTexture("_AlphaTex"),
        .decalMap = properties.GetTexture("_DecalColorMap"),
    };
    // Dissolving fades the alpha: 0.25 turns an alpha of 0.8 into 0.6, and anything from 1 up
    // makes it zero.
    surface.color.a *= 1 - Clamp01(properties.Get("_Dissolve", 0.0f));
    if (_shader == Shader::Water) {
        surface.water = ResolveWater(properties);
    }
    return surface;
}

} // namespace engine
