// Paints a decal into a mesh's own texture: the mesh is laid out by its texture coordinates, and
// the view is the box that the decal is projected through.

centroid in vec3 worldPosition;
centroid in vec3 worldNormal;
centroid in vec4 tint;

uniform float skipsBackFaces;

// A surface that lies right on a side of the box is inside it, however it was rounded.
const float slack = 0.001;

void main() {
    vec4 projected = viewProjection * vec4(worldPosition, 1.0);
    vec3 inBox = projected.xyz / projected.w;
    result = texture(mainTexture, inBox.xy * 0.5 + 0.5) * Premultiplied(tint);

    bool facesAway = (viewProjection * vec4(worldNormal, 0.0)).z > 0.0;
    if (any(greaterThan(abs(inBox), vec3(1.0 + slack))) || (facesAway && skipsBackFaces > 0.0)) {
        discard;
    }
}
