// Comes before every shader.

precision highp float;
precision highp int;

layout(std140) uniform View {
    mat4 viewProjection;
    mat4 toShadowMap;
    vec4 eye; // A point; with w = 0, the direction toward an orthographic camera.
    vec4 toSun;
    vec4 sunColor;
    vec4 skyColor;
    vec4 groundColor;
    vec2 pixelSize;
    vec2 levelRight; // The screen's right, in the world's x and z.
    float shadowTapStep;
    float shadowNormalOffset;
    float shadowDepthBias; // 0 when there are no shadows.
    float time;
};
