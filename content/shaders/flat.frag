in vec4 tint;
in vec2 meshUv;
in vec2 inClip;

void main() {
    result = Premultiplied(tint) * step(max(abs(inClip.x), abs(inClip.y)), 1.0);
#ifdef TEXTURED
    result *= texture(mainTexture, meshUv);
#endif
}
