// The UI's one vertex layout. All lengths are pixels, y down; a box is left, top, right, bottom.

layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aCoordinates;
layout(location = 3) in vec4 aOuter;
layout(location = 4) in vec4 aOuterRadii;
layout(location = 5) in vec4 aInner;
layout(location = 6) in vec4 aInnerRadii;
layout(location = 7) in vec2 aSoftness;
layout(location = 8) in vec4 aRamp;
layout(location = 9) in vec4 aClip;
layout(location = 10) in vec4 aClipRadii;

uniform vec4 uToTarget; // Scale and offset.

out vec4 vColor;
out vec4 vCoordinates;
flat out vec4 vOuter, vOuterRadii, vInner, vInnerRadii, vRamp, vClip, vClipRadii;
flat out vec2 vSoftness;

void main() {
    gl_Position = vec4(aPosition * uToTarget.xy + uToTarget.zw, 0.0, 1.0);
    vColor = aColor;
    vCoordinates = aCoordinates;
    vOuter = aOuter;
    vOuterRadii = aOuterRadii;
    vInner = aInner;
    vInnerRadii = aInnerRadii;
    vSoftness = aSoftness;
    vRamp = aRamp;
    vClip = aClip;
    vClipRadii = aClipRadii;
}
