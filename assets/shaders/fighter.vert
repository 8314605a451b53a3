// A fighter's triangles are a few pixels across, so he is lit here and not per pixel.
#include "mesh_inputs.glsl"
#include "fighter_palette.glsl"
#include "shadow.glsl"

const float Gamma = 2.2;
const vec3 Key = vec3(0.86, 0.8, 0.71);
const vec3 Sky = vec3(0.3, 0.34, 0.44);
const vec3 Ground = vec3(0.26, 0.24, 0.25);
const vec3 SkinShade = vec3(1.15, 0.88, 0.8);
const vec3 SkinCrease = vec3(0.5, 0.33, 0.3);
const vec3 Rim = vec3(0.9, 1.25, 1.8);
const vec3 ToRim = normalize(vec3(0.7, 0.6, 0.4));

const vec3 OutlineShade = vec3(0.4, 0.32, 0.32);
const float OutlineWidth = 0.006;
const float OutlineSetback = 0.02;
const float ShadowClearance = 0.015;

uniform vec3 toCamera;
uniform float outline; // 1 while the back faces are pushed out to make the outline.

out vec3 shade;
out vec2 inkPoint;

vec3 Light(vec3 albedo, vec3 n, float skin, float openness) {
    float lit = Lit(ShadowPoint(position + n * ShadowClearance));
    float facing = dot(n, toKeyLight);

    vec3 ambient = mix(Ground, Sky, n.y * 0.5 + 0.5) * mix(vec3(1.0), SkinShade, skin);
    vec3 direct = Key * (0.6 * smoothstep(0.05, 0.55, facing) + 0.4 * max(facing, 0.0)) * mix(0.25, 1.0, lit);
    vec3 creases = mix(mix(vec3(0.45), SkinCrease, skin), vec3(1.0), openness);
    vec3 gloss = Key * pow(max(dot(n, normalize(toKeyLight + toCamera)), 0.0), 28.0) * lit * (0.035 + 0.05 * skin);
    vec3 rim = Rim * (0.06 + 0.6 * albedo) * mix(0.4, 1.0, lit) * smoothstep(0.55, 0.95, 1.0 - dot(n, toCamera)) *
               clamp(dot(n, ToRim) + 0.25, 0.0, 1.0);
    return albedo * (ambient + direct) * creases + (gloss + rim) * openness;
}

void main() {
    vec3 n = normalize(normal);
    vec3 paint = PaletteColor(color.rgb, channel);
    float skin = float(channel == Skin);
    vec3 place = position;
    if (outline > 0.5) {
        place += n * OutlineWidth - toCamera * OutlineSetback;
        shade = paint * OutlineShade;
    } else {
        shade = pow(Light(pow(paint, vec3(Gamma)), n, skin, color.a), vec3(1.0 / Gamma));
    }
    inkPoint = clamp(uv, 0.0, 0.999) * skin;
    gl_Position = toClip * vec4(place, 1.0);
}
