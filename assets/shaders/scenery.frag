// The lamps hang over the centre of the cage, so the floor grows dimmer and cooler outwards.
const vec3 FloorEdgeShade = vec3(0.66, 0.7, 0.77);

uniform sampler2D _BaseMap;

in vec4 tint;
in vec2 texturePoint;
in vec3 worldPoint;
in float onFloor;
out vec4 result;

void main() {
    // The floor is seen at a low angle, where one pixel spans several rows of the texture.
    vec2 step = dFdy(texturePoint) / 3.0;
    vec4 base = (texture(_BaseMap, texturePoint - step) + texture(_BaseMap, texturePoint) +
                 texture(_BaseMap, texturePoint + step)) / 3.0;
    result = base * tint;
    result.rgb *= mix(vec3(1.0), FloorEdgeShade, onFloor * smoothstep(0.9, 3.0, length(worldPoint.xz)));
}
