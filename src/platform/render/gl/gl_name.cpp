/*
 * Creates and deletes GL objects through a table of function pairs indexed by kind, so that one
 * owner type serves them all.
 */
#include "platform/render/gl/gl_name.h"

#include <GLES3/gl3.h>

namespace Kestrava::Engine {
namespace {

// Shaped like glGen* and glDelete*; programs, which GL makes singly, are adapted by lambdas that
// ignore the count.
struct Lifecycle {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

/// In the order of GlName::Kind.
constexpr Lifecycle Lifecycles[] = {
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenTextures, glDeleteTextures},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {glGenFramebuffers, glDeleteFramebuffers},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
};

} // namespace

GlName::GlName(Kind kind) : _kind(kind) {
    Lifecycles[static_cast<int>(_kind)].create(1, &_name);
}

GlName::~GlName() {
    // A moved-from owner holds 0 and has nothing to delete.
    if (_name != 0)
        Lifecycles[static_cast<int>(_kind)].destroy(1, &_name);
}

} // namespace Kestrava::Engine
