#pragma once

#include "engine/graphics/MaterialProperties.h"
#include "engine/graphics/Surface.h"

namespace engine {

/// How a surface is drawn: a shader, a way of blending, and named properties.
///
///     shader: Unlit
///     blend: Alpha
///     colors: {_Color: [white, 0.5]}
///     textures: {_MainTex: dashes}
class Material final : public Asset {
public:
    static constexpr std::string_view mainColor = "_Color";
    static constexpr std::string_view mainTexture = "_MainTex";

    static void Describe(Type<Material>& type);

    static Ref<Material> Create(Shader shader, Blend blend = Blend::Opaque, Ref<Object> owner = {});

    /// Lit and opaque: what a renderer without materials is drawn with.
    static Ref<Material> Default();

    /// Unlit, alpha-blended and double-sided: the default of sprites, lines and particles.
    static Ref<Material> DefaultUnlit();

    Shader GetShader() const { return _shader; }
    void SetShader(Shader shader);
    Blend GetBlend() const { return _blend; }
    void SetBlend(Blend blend);
    void SetDoubleSided(bool isDoubleSided);
    void SetTestsDepth(bool testsDepth);

    /// Whether it was authored or set, if only to nothing.
    bool HasProperty(std::string_view name) const;

    /// A missing property reads as zero, white or empty.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name = mainColor) const;
    Vector4 GetVector(std::string_view name) const;
    Ref<Texture> GetTexture(std::string_view name = mainTexture) const;
    Vector2 GetTextureOffset(std::string_view name = mainTexture) const;
    Vector2 GetTextureScale(std::string_view name = mainTexture) const;

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vector4 value);
    void SetTexture(std::string_view name, Ref<Texture> value);
    void SetTextureOffset(std::string_view name, Vector2 offset);
    void SetTextureScale(std::string_view name, Vector2 scale);

    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool enabled);

    const MaterialProperties& Properties() const { return _properties; }

    /// As it would be drawn now, without and with a property block over it.
    const Surface& GetSurface() const;
    Surface GetSurface(const MaterialProperties& block) const;

private:
    Shader _shader = Shader::Lit;
    Blend _blend = Blend::Opaque;
    bool _isDoubleSided = false;
    bool _testsDepth = true;
    MaterialProperties _properties;
    Table<Vector2> _textureOffsets;
    Table<Vector2> _textureScales;
    std::vector<std::string> _keywords;

    mutable std::optional<Surface> _surface;
};

} // namespace engine
