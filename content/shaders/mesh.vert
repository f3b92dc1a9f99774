// Every mesh, in every pass. Matrices come as their first three rows.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec2 lighting; // The bend toward the sun; whether it faces up.
layout(location = 5) in vec4 boneBytes;
layout(location = 6) in vec4 boneWeights;
layout(location = 7) in mat3x4 instanceRows;
layout(location = 10) in vec4 instanceColor;
layout(location = 11) in vec2 instanceSettings; // The bend toward the sun; the outline's width.

// Sampled at the centroid, or thin bevels sparkle where a pixel's middle misses them.
centroid out vec3 worldPosition;
centroid out vec3 worldNormal;
centroid out vec4 tint;
centroid out vec3 inShadowMap;
out vec2 meshUv;
flat out float edgeShade; // Of a silhouette.

#ifdef SKINNED
uniform mat3x4 bones[MAX_BONES];
#endif

void Transform(mat3x4 rows, inout vec3 point, inout vec3 facing) {
    point = vec4(point, 1.0) * rows;

    // Cofactors keep a normal true under any stretch.
    vec3 x = rows[0].xyz;
    vec3 y = rows[1].xyz;
    vec3 z = rows[2].xyz;
    facing = facing * mat3(cross(y, z), cross(z, x), cross(x, y)) * sign(dot(x, cross(y, z)));
}

vec3 Direction(vec3 vector) {
    return vector * inversesqrt(max(dot(vector, vector), 1e-30));
}

void main() {
    edgeShade = 0.0;
    vec3 point = position;
    vec3 facing = normal;
#ifdef SKINNED
    ivec4 bone = ivec4(boneBytes * 255.0 + 0.5);
    vec4 weight = boneWeights / max(dot(boneWeights, vec4(1.0)), 0.001);
    Transform(bones[bone.x] * weight.x + bones[bone.y] * weight.y + bones[bone.z] * weight.z +
              bones[bone.w] * weight.w, point, facing);
#endif
    Transform(instanceRows, point, facing);
    facing = Direction(facing);

    gl_Position = viewProjection * vec4(point, 1.0);
    worldPosition = point;
    tint = color * instanceColor;
    meshUv = uv;

#if defined(OUTLINE)
    vec2 onScreen = (viewProjection * vec4(facing, 0.0)).xy * pixelSize;
    vec2 outward = Direction(vec3(onScreen, 0.0)).xy * instanceSettings.y;
    gl_Position.xy += outward * 2.0 / pixelSize * gl_Position.w;
    tint = instanceColor;
#elif defined(SILHOUETTE)
    tint = instanceColor;
    edgeShade = instanceSettings.y;
#elif defined(PROJECTOR)
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
#else
    facing = mix(facing, vec3(0.0, 1.0, 0.0), lighting.y);
    facing = Direction(facing + toSun.xyz * (lighting.x + instanceSettings.x));
#endif

    worldNormal = facing;
    inShadowMap = (toShadowMap * vec4(point + facing * shadowNormalOffset, 1.0)).xyz;
}
