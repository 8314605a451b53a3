#pragma once

#include "platform/render/gl/gl_name.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace Kestrava::Engine {

/// One input of a vertex shader, as it lies in a vertex structure.
struct VertexAttribute {
    enum class Type { Float, UnitByte };

    int location;
    int components;
    std::size_t offset;
    Type type = Type::Float;
};

/// Vertices in one or more streams, and the 16-bit indices that make triangles of them.
class VertexArray {
public:
    /// Streams are numbered from 0 in the order in which they are added.
    void AddStream(std::size_t stride, std::initializer_list<VertexAttribute> attributes);

    template <class Vertex>
    void SetVertices(int stream, const std::vector<Vertex>& vertices) {
        Upload(stream, std::as_bytes(std::span(vertices)));
    }
    void SetIndices(std::span<const std::uint16_t> indices);

    void DrawIndexed(std::size_t firstIndex, std::size_t indexCount) const;
    /// Draws every three vertices as a triangle.
    void Draw(std::size_t firstVertex, std::size_t vertexCount) const;

private:
    void Upload(int stream, std::span<const std::byte> bytes);

    GlName _array{GlName::Kind::VertexArray};
    GlName _indices{GlName::Kind::Buffer};
    std::vector<GlName> _streams;
};

} // namespace Kestrava::Engine
