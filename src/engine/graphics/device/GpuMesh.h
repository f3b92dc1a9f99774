#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/device/GlObject.h"

namespace engine {

/// The device's copy of a mesh.
class GpuMesh {
public:
    /// A sub-mesh's indices. The triangles that cast shadows come first.
    struct Range {
        int first = 0;
        int casting = 0;
        int count = 0;
    };

    /// Binds it, after sending the mesh again if that has changed.
    void Bind(const Mesh& mesh);

    const Range& RangeOf(int subMesh) const { return _ranges[subMesh]; }

private:
    void SendVertices(const MeshData& data);
    void SendIndices(const MeshData& data);

    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    std::vector<Range> _ranges;
    std::uint32_t _version = 0;
};

} // namespace engine
