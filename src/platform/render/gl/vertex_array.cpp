/*
 * Keeps the layout of vertex streams in a GL vertex array and their contents in buffers of their
 * own, so that new data can be uploaded without describing the layout again. A stream has to be
 * added before it is filled.
 */
#include "platform/render/gl/vertex_array.h"

#include <GLES3/gl3.h>

namespace Kestrava::Engine {

void VertexArray::AddStream(std::size_t stride, std::initializer_list<VertexAttribute> attributes) {
    glBindVertexArray(_array.Get());
    // The attribute pointers below record whichever buffer is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, _streams.emplace_back(GlName::Kind::Buffer).Get());
    for (const VertexAttribute& attribute : attributes) {
        const bool isByte = attribute.type == VertexAttribute::Type::UnitByte;
        glEnableVertexAttribArray(attribute.location);
        // `isByte` also asks for normalising: a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(attribute.location, attribute.components, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

void VertexArray::SetIndices(std::span<const std::uint16_t> indices) {
    // The index buffer's binding belongs to the bound vertex array, so this comes first.
    glBindVertexArray(_array.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
}

void VertexArray::DrawIndexed(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(_array.Get());
    // GL wants an offset in bytes: index 6 starts at byte 12.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint16_t)));
}

void VertexArray::Draw(std::size_t firstVertex, std::size_t vertexCount) const {
    glBindVertexArray(_array.Get());
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount));
}

void VertexArray::Upload(int stream, std::span<const std::byte> bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, _streams[stream].Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
}

} // namespace Kestrava::Engine
