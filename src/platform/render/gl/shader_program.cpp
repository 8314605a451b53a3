/*
 * Builds a GL program from a vertex and a fragment file, and sets its uniforms by name. Each stage
 * is compiled from the preamble, the caller's defines and the file with its includes expanded, in
 * that order. Compiling and linking share one check, which throws with the driver's log.
 */
#include "platform/render/gl/shader_program.h"

#include "base/assets.h"
#include "base/errors.h"

#include <GLES3/gl3.h>

#include <array>

namespace Kestrava::Engine {
namespace {

// The version must be the very first line of a shader. The closing `#line` restarts the count, so
// that errors are not numbered from the preamble.
constexpr const char* Preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                 "precision highp sampler2D;\nprecision highp sampler2DShadow;\n#line 1\n";

std::string ReadSource(const std::string& file) {
    constexpr std::string_view Directive = "#include \"";
    std::string source = ReadAsset("shaders/" + file);
    // Each directive is replaced by the file's text, itself already expanded by the recursion. A
    // file named twice is inserted twice, and files must not include each other in a circle.
    for (std::size_t start = 0; (start = source.find(Directive, start)) != std::string::npos;) {
        const std::size_t name = start + Directive.size();
        const std::size_t end = source.find('"', name);
        source.replace(start, end + 1 - start, ReadSource(source.substr(name, end - name)));
    }
    return source;
}

// GL's query functions for shaders and programs have the same signatures, so the caller passes in
// the matching pair.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) getStatus, decltype(glGetShaderInfoLog) getLog,
           const std::string& name) {
    GLint succeeded = GL_FALSE;
    getStatus(object, status, &succeeded);
    if (succeeded == GL_FALSE) {
        // A longer log is cut to fit, and still ends in a zero.
        std::array<char, 2048> log{};
        getLog(object, log.size(), nullptr, log.data());
        throw FormatError("Cannot build the shader " + name + ": " + log.data());
    }
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    // Nothing is put between the parts, so `defines` must bring its own line breaks.
    const std::string source = Preamble + defines + ReadSource(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives on for as long as it is attached.
    // The shader can still be queried because the program holds it. If this throws, deleting the
    // program frees it.
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
}

} // namespace

ShaderProgram::ShaderProgram(const std::string& name, const std::string& defines) {
    AttachStage(_program.Get(), GL_VERTEX_SHADER, name + ".vert", defines);
    AttachStage(_program.Get(), GL_FRAGMENT_SHADER, name + ".frag", defines);
    glLinkProgram(_program.Get());
    Check(_program.Get(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, name);
}

void ShaderProgram::Use() const {
    glUseProgram(_program.Get());
}

void ShaderProgram::Set(std::string_view uniform, int value) const {
    glUniform1i(Location(uniform), value);
}

void ShaderProgram::Set(std::string_view uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void ShaderProgram::Set(std::string_view uniform, Vec2 value) const {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void ShaderProgram::Set(std::string_view uniform, Vec3 value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void ShaderProgram::Set(std::string_view uniform, Vec4 value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void ShaderProgram::Set(std::string_view uniform, const Mat4& value) const {
    // GLM stores its columns one after another, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

// Locations stay valid because the program is linked just once, in the constructor. A missing
// uniform is remembered too, as -1, which GL's setters ignore.
int ShaderProgram::Location(std::string_view uniform) const {
    if (const auto known = _locations.find(uniform); known != _locations.end())
        return known->second;
    // GL needs a terminated string, which a view does not promise; the copy is made only on the
    // first use of a name.
    const std::string name(uniform);
    return _locations[name] = glGetUniformLocation(_program.Get(), name.c_str());
}

} // namespace Kestrava::Engine
