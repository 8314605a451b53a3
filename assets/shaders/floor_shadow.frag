// Multiplies the floor's colour.
#include "shadow.glsl"

const vec3 Shade = vec3(0.70, 0.73, 0.81);
const float Blur = 1.1 / 256.0;

in vec3 shadowPoint;
out vec4 result;

void main() {
    float lit = Lit(shadowPoint + vec3(Blur, 0.5 * Blur, 0.0)) + Lit(shadowPoint + vec3(-Blur, 0.5 * Blur, 0.0)) +
                Lit(shadowPoint + vec3(0.0, -Blur, 0.0));
    result = vec4(mix(Shade, vec3(1.0), lit / 3.0), 1.0);
}
