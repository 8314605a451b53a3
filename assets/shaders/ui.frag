// Built once for each combination of features in use, since a software rasteriser pays for every branch.
// Colours are premultiplied.

in vec4 vColor;
in vec4 vCoordinates; // xy: the place within the shape; zw: within the texture or the gradient.
flat in vec4 vOuter, vOuterRadii, vInner, vInnerRadii, vClip, vClipRadii;
flat in vec4 vRamp; // xy: the ramp's first texel; z: where the gradient's stops begin; w: 1 over their span.
flat in vec2 vSoftness;

uniform sampler2D uTexture;

out vec4 fragment;

const float RampWidth = 255.0 / 2048.0;
const float Turn = 6.2831853;

// How much of a pixel a rounded box covers. Softness is 1 over the width of its edge.
float Coverage(vec2 point, vec4 box, vec4 radii, float softness) {
    vec2 fromCenter = point - 0.5 * (box.xy + box.zw);
    vec2 side = fromCenter.x < 0.0 ? radii.xw : radii.yz;
    float radius = fromCenter.y < 0.0 ? side.x : side.y;
    vec2 beyond = max(box.xy - point, point - box.zw) + radius;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
    return smoothstep(0.0, 1.0, 0.5 - outside * softness);
}

vec4 Ramp(float position) {
    float share = (position - vRamp.z) * vRamp.w;
#ifdef REPEATS
    share = fract(share);
#endif
    return texture(uTexture, vRamp.xy + vec2(clamp(share, 0.0, 1.0) * RampWidth, 0.0));
}

void main() {
    fragment = vColor;
    vec2 at = vCoordinates.zw;
#if defined(COPY)
    fragment = texelFetch(uTexture, ivec2(at), 0);
#elif defined(TEXTURED)
    fragment *= texture(uTexture, at);
#elif defined(LINEAR)
    fragment *= Ramp(at.x);
#elif defined(RADIAL)
    fragment *= Ramp(length(at));
#elif defined(CONIC)
    // Two samples, a little to either side, smooth the edges of rays.
    float turns = atan(-at.x, at.y) / Turn + 0.5;
    float aside = 0.3 / (Turn * max(length(at), 1.0));
    fragment *= 0.5 * (Ramp(turns - aside) + Ramp(turns + aside));
#endif
#ifdef ROUNDED
    fragment *= Coverage(vCoordinates.xy, vOuter, vOuterRadii, vSoftness.x);
#endif
#ifdef HOLLOW
    fragment *= 1.0 - Coverage(vCoordinates.xy, vInner, vInnerRadii, vSoftness.y);
#endif
#ifdef CLIPPED
    fragment *= Coverage(gl_FragCoord.xy, vClip, vClipRadii, 1.0);
#endif
}
