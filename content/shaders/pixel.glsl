// Comes before every fragment shader. Textures and results are multiplied by their alpha.

uniform sampler2D mainTexture;
uniform sampler2D secondTexture;
uniform sampler2D thirdTexture;
uniform highp sampler2DShadow shadowMap;
uniform float isOpaque;

out vec4 result;

vec4 Premultiplied(vec4 color) {
    float alpha = max(clamp(color.a, 0.0, 1.0), isOpaque);
    return vec4(color.rgb * alpha, alpha);
}

// 1 in full sun. Shadows fade out toward the edge of the map.
float Sunlight(vec3 inShadowMap) {
    if (shadowDepthBias == 0.0) {
        return 1.0;
    }

    float sum = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            vec3 offset = vec3(vec2(x, y) * shadowTapStep, -shadowDepthBias);
            sum += textureLod(shadowMap, inShadowMap + offset, 0.0);
        }
    }

    vec3 fromMiddle = abs(inShadowMap - 0.5);
    float outside = smoothstep(0.48, 0.5, max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z)));
    return mix(sum / 9.0, 1.0, outside);
}
