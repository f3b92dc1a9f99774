// Interface, sprites, lines and billboards, whose corners are already in the world.

layout(location = 0) in vec3 position;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec2 clip;

out vec4 tint;
out vec2 meshUv;
out vec2 inClip;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    tint = color;
    meshUv = uv;
    inClip = clip;
}
