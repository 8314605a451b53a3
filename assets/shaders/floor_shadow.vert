#include "shadow.glsl"

layout(location = 0) in vec3 position;

uniform mat4 toClip;
out vec3 shadowPoint;

void main() {
    shadowPoint = ShadowPoint(position);
    gl_Position = toClip * vec4(position, 1.0);
}
