// The sea: bands of depth, a net of light in the shallows, dashes on the open water, and foam.
// The third texture is the shore map. The uniforms are explained in `WaterLook`.

centroid in vec3 worldPosition;
centroid in vec4 tint;
centroid in vec3 inShadowMap;

uniform vec4 shoreArea;
uniform vec4 bands[5];
uniform float deepDistance;
uniform float farDistance;
uniform float bandWobble;
uniform float shoreAlpha;
uniform vec4 foamColor;
uniform float foamWidth;
uniform float waveHeight;
uniform vec4 tiling; // Of the net, then of its warp.
uniform vec4 drift;
uniform float hasNetTexture;
uniform float hasWarpTexture;

const vec3 shadowTint = vec3(0.70, 0.83, 0.94);

// 1 where the value is below the edge, softened over a pixel.
float Below(float edge, float value) {
    float pixel = max(fwidth(value) * 0.7, 1e-5);
    return 1.0 - smoothstep(edge - pixel, edge + pixel, value);
}

// Smooth and uneven, from -1 to 1. It churns on the spot as time goes by.
float Wobble(vec2 point, float speed) {
    float phase = time * speed;
    return 0.5 * (sin(point.x + phase + 1.3 * sin(0.8 * point.y)) +
                  sin(1.1 * point.y - 0.8 * phase + 1.3 * sin(0.7 * point.x)));
}

// Four numbers from 0 to 1 that belong to a cell of a grid.
vec4 Chance(vec2 cell) {
    uvec2 key = uvec2(ivec2(cell) + 32768);
    uint bits = key.x * 0x9E3779B1u + key.y * 0x7F4A7C15u;
    bits = (bits ^ (bits >> 15)) * 0x2C9277B5u;
    bits ^= bits >> 14;
    return vec4((uvec4(bits) >> uvec4(0, 8, 16, 24)) & 255u) / 255.0;
}

vec3 DepthColor(float depth) {
    float part = depth / max(deepDistance, 0.001);
    vec3 color = mix(bands[0].rgb, bands[1].rgb, smoothstep(0.06, 0.265, part));
    color = mix(color, bands[2].rgb, smoothstep(0.325, 0.53, part));
    color = mix(color, bands[3].rgb, smoothstep(0.705, 1.0, part));
    return mix(color, bands[4].rgb, smoothstep(0.7, 1.0, depth / max(farDistance, 0.001)));
}

// The borders of random cells, thicker at their corners.
float LightNet(vec2 point) {
    vec2 toWarp = point * tiling.zw;
    vec2 warp = vec2(Wobble(toWarp, 0.9), Wobble(toWarp.yx + 4.0, 0.7));
#ifdef TEXTURED
    warp = mix(warp, texture(secondTexture, toWarp + drift.xy * time).rg * 2.0 - 1.0, hasWarpTexture);
#endif
    vec2 inNet = (point - drift.xy * time) * tiling.xy + 0.22 * warp;

    float nearest = 9.0;
    float second = 9.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            vec2 cell = floor(inNet) + vec2(x, y);
            float away = distance(cell + 0.15 + 0.7 * Chance(cell).xy, inNet);
            second = min(second, max(nearest, away));
            nearest = min(nearest, away);
        }
    }

    float net = Below(0.02 + 0.12 * nearest * nearest, second - nearest);
#ifdef TEXTURED
    net = mix(net, texture(mainTexture, inNet).r, hasNetTexture);
#endif
    return net;
}

// A tapered wavy stroke in half the cells of a staggered grid. Each swells and sinks in turn.
float Dashes(vec2 point) {
    const vec2 cellSize = vec2(3.2, 2.4);

    point -= drift.xy * time;
    vec2 inGrid = vec2(dot(point, levelRight), dot(point, vec2(levelRight.y, -levelRight.x)));
    inGrid /= cellSize;
    inGrid.x += 0.5 * floor(inGrid.y);

    vec4 chance = Chance(floor(inGrid));
    vec2 place = (fract(inGrid) - 0.5 - 0.36 * (chance.xy - 0.5)) * cellSize;
    float swell = smoothstep(-1.0, -0.2, sin(0.7 * time + 6.283 * chance.w));
    float halfWidth = 0.07 * (1.0 - 2.6 * place.x * place.x);
    float stroke = Below(halfWidth, abs(place.y - 0.07 * cos(10.0 * place.x + 1.5 * time)));
    return stroke * swell * step(0.5, chance.z) * step(abs(place.x), 0.6) * step(abs(place.y), 0.3);
}

// A solid rim, and two broken lines that fade out before they would become hairlines.
float Foam(vec2 point, float away) {
    float lapping = sin(1.3 * time + 0.35 * (point.x + point.y));
    away += waveHeight * (Wobble(point * 3.0, 1.1) + 0.6 * lapping * smoothstep(0.0, 0.4, away));

    float inner = Wobble(point * 1.3 + 2.0, 0.45);
    float outer = Wobble(point * 1.1 + 9.0, -0.35);
    float innerLine = Below(0.03 + 0.09 * inner, abs(away - foamWidth - 0.36));
    float outerLine = Below(0.07 * outer, abs(away - foamWidth - 0.82));
    return max(Below(foamWidth, away), max(0.8 * innerLine * smoothstep(-0.3, -0.1, inner),
                                           0.45 * outerLine * smoothstep(0.05, 0.25, outer)));
}

void main() {
    vec2 point = worldPosition.xz;
    vec2 distances = texture(thirdTexture, (point - shoreArea.xy) / shoreArea.zw).rg;
    float toBeach = distances.x;
    float depth = toBeach * (1.0 + 10.0 * bandWobble * Wobble(point * 0.7, 0.2));

    vec3 color = DepthColor(depth);
    color = mix(color, vec3(1.0), 0.24 * LightNet(point) * (1.0 - smoothstep(0.8, 3.6, depth)));
    color = mix(color, vec3(1.0), 0.4 * Dashes(point) * smoothstep(2.5, 4.0, toBeach));

    float foam = Foam(point, distances.y) * foamColor.a;
    color = mix(color, foamColor.rgb, foam);
    color *= mix(shadowTint, vec3(1.0), Sunlight(inShadowMap));

    float alpha = mix(shoreAlpha, 1.0, max(foam, min(depth / max(deepDistance, 0.001), 1.0)));
    result = Premultiplied(vec4(color, alpha) * tint);
}
