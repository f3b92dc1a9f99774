/*
 * Builds triangle lists and derives changed copies of them. Vertices have to be added before the
 * triangles that use them, because AddTriangle reads their normals to decide which way to face.
 */
#include "engine/models/geometry/Form.h"

namespace engine {

namespace {

/// Its length is twice the triangle's area.
Vector3 FaceVector(const Form& form, Form::Index a, Form::Index b, Form::Index c) {
    const Vector3 origin = form.vertices[a].position;
    return glm::cross(form.vertices[b].position - origin, form.vertices[c].position - origin);
}

} // namespace

Form::Index Form::AddVertex(Vector3 position, Vector3 normal) {
    vertices.push_back({position, normal});
    return static_cast<Index>(vertices.size() - 1);
}

void Form::AddTriangle(Index a, Index b, Index c) {
    constexpr float smallestFace = 1e-7f;

    const Vector3 face = FaceVector(*this, a, b, c);
    // A quad with two corners in one place, as at the tip of a cone, loses one triangle here.
    // Faceted relies on this, as it could not normalize a face without area.
    if (glm::length(face) < smallestFace) {
        return;
    }

    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) {
        std::swap(b, c);
    }
    indices.insert(indices.end(), {a, b, c});
}

// The corners must go round the quad, since it is split along the line from a to c.
void Form::AddQuad(Index a, Index b, Index c, Index d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Form Form::Faceted() const {
    Form result;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 normal =
            glm::normalize(FaceVector(*this, indices[i], indices[i + 1], indices[i + 2]));
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            // No vertex is shared between triangles, so each keeps its own flat normal.
            result.indices.push_back(result.AddVertex(vertices[indices[corner]].position, normal));
        }
    }
    return result;
}

Form Form::Posed(Vector3 position, Quaternion rotation) const {
    Form result = *this;
    for (Vertex& vertex : result.vertices) {
        vertex = {position + rotation * vertex.position, rotation * vertex.normal};
    }
    return result;
}

Bounds Form::GetBounds() const {
    // Starting at a vertex keeps the origin out of the bounds; an empty form gets a point at the
    // origin.
    Vector3 min = vertices.empty() ? Vector3(0) : vertices.front().position;
    Vector3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromCorners(min, max);
}

} // namespace engine
