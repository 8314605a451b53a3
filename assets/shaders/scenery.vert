#include "mesh_inputs.glsl"

// What a vertex's channel asks for.
const float Floor = 1.0, Rounded = 2.0;
const vec3 ToLamp = normalize(vec3(-0.35, 0.65, -0.68));

uniform mat4 toWorld;
uniform vec4 _BaseColor;

out vec4 tint;
out vec2 texturePoint;
out vec3 worldPoint;
out float onFloor;

void main() {
    worldPoint = (toWorld * vec4(position, 1.0)).xyz;
    vec3 n = normalize(mat3(toWorld) * normal);
    tint = channel == Floor ? vec4(_BaseColor.rgb, 1.0) * _BaseColor.a : vec4(1.0);
    tint.rgb *= channel == Rounded ? 0.7 + 0.38 * dot(n, ToLamp) : 1.0;
    onFloor = float(channel == Floor);
    texturePoint = uv;
    gl_Position = toClip * vec4(worldPoint, 1.0);
}
