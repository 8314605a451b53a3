#pragma once

#include <utility>

namespace Kestrava::Engine {

/// Owns one GL object. Like everything that holds one, it must die before its context.
class GlName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GlName(Kind kind);
    GlName(GlName&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(_kind, other._kind);
        std::swap(_name, other._name);
        return *this;
    }
    ~GlName();

    unsigned Get() const { return _name; }

private:
    Kind _kind;
    unsigned _name = 0;
};

} // namespace Kestrava::Engine
