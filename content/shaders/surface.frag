// Lit and unlit meshes, outlines and silhouettes. Colours are used as shown, with no gamma
// conversion.

centroid in vec3 worldPosition;
centroid in vec3 worldNormal;
centroid in vec4 tint;
centroid in vec3 inShadowMap;
in vec2 meshUv;
flat in float edgeShade;

uniform vec4 emission;
uniform vec4 textureTransform;

// Shade gains saturation, and keeps the red of warm colours so that wood does not turn olive.
vec3 InShade(vec3 color, vec3 ambient) {
    float brightest = max(max(color.r, color.g), max(color.b, 0.001));
    vec3 deep = mix(color, color * color / brightest, 0.3);
    float warmth = clamp(8.0 * (color.r - color.g), 0.0, 1.0);
    return deep * (ambient + vec3(0.16 * warmth, 0.0, 0.0));
}

vec3 Light(vec3 color) {
    vec3 normal = normalize(worldNormal);
    vec3 toEye = normalize(eye.xyz - worldPosition * eye.w);

    float sun = smoothstep(-0.1, 0.7, dot(normal, toSun.xyz)) * Sunlight(inShadowMap);
    vec3 ambient = mix(groundColor.rgb, skyColor.rgb, 0.5 + 0.5 * normal.y);
    float gloss = 0.13 * pow(max(dot(normal, normalize(toSun.xyz + toEye)), 0.0), 32.0);
    return mix(InShade(color, ambient), color * (ambient + sunColor.rgb) + gloss, sun);
}

void main() {
    vec4 color = tint;

#ifdef TEXTURED
    vec4 texel = texture(mainTexture, meshUv * textureTransform.xy + textureTransform.zw);
    color *= vec4(texel.rgb / max(texel.a, 0.001), texel.a);

    vec4 decal = texture(thirdTexture, meshUv);
    color.rgb = color.rgb * (1.0 - decal.a) + decal.rgb;

    if (texture(secondTexture, meshUv).r < 0.5) {
        discard;
    }
#endif

#ifdef LIT
    color.rgb = Light(color.rgb);
#endif

#ifdef SILHOUETTE
    // Toward ink at the rims, where the mesh turns away from the eye: a line around the figure,
    // as every outline of the game is drawn.
    const vec3 ink = vec3(0.180, 0.165, 0.310);
    vec3 toEye = normalize(eye.xyz - worldPosition * eye.w);
    float rim = smoothstep(0.2, 0.6, 1.0 - abs(dot(normalize(worldNormal), toEye)));
    color = mix(color, vec4(ink, 1.0), edgeShade * rim);
#endif
    result = Premultiplied(vec4(color.rgb + emission.rgb, color.a));
}
