// Multiplies the floor's colour.
#include "shadow.glsl"

const vec3 Shade = vec3(0.70, 0.73, 0.81);
// Four filtered taps on a turned square, which hides the steps of the map's texels.
const vec3 TapA = vec3(1.25, 0.5, 0.0) / 256.0;
const vec3 TapB = vec3(-0.5, 1.25, 0.0) / 256.0;

in vec3 shadowPoint;
out vec4 result;

void main() {
    float lit = Lit(shadowPoint + TapA) + Lit(shadowPoint - TapA) + Lit(shadowPoint + TapB) + Lit(shadowPoint - TapB);
    result = vec4(mix(Shade, vec3(1.0), lit / 4.0), 1.0);
}
