#pragma once

#include "platform/render/gl/gl_name.h"
#include "platform/scene/math.h"

#include <map>
#include <string>

namespace Kestrava::Engine {

/// A vertex and a fragment shader in GLSL ES 3.00. The version line and high precision are supplied.
class ShaderProgram {
public:
    /// Builds `shaders/<name>.vert` and `.frag`. A line `#include "file"` pulls in another file of that folder.
    /// `defines` is put before both sources. A shader that does not compile is a FormatError.
    explicit ShaderProgram(const std::string& name, const std::string& defines = {});

    void Use() const;

    // These act on the program in use. A uniform that the shaders lack is ignored.
    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, Vec2 value) const;
    void Set(std::string_view uniform, Vec3 value) const;
    void Set(std::string_view uniform, Vec4 value) const;
    void Set(std::string_view uniform, const Mat4& value) const;

private:
    int Location(std::string_view uniform) const;

    GlName _program{GlName::Kind::Program};
    mutable std::map<std::string, int, std::less<>> _locations;
};

} // namespace Kestrava::Engine
