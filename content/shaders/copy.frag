in vec2 screenUv;

uniform float saturation;

void main() {
    vec4 color = textureLod(mainTexture, screenUv, 0.0);
    float brightness = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    result = vec4(mix(vec3(brightness), color.rgb, saturation), color.a);
}
