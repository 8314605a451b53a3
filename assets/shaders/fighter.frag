// The base map inks bare skin. It is projected from the front, and its top left corner must stay white.
uniform sampler2D _BaseMap;

in vec3 shade;
in vec2 inkPoint;
out vec4 result;

void main() {
    vec3 ink = texelFetch(_BaseMap, ivec2(inkPoint * vec2(textureSize(_BaseMap, 0))), 0).rgb;
    result = vec4(shade * ink, 1.0);
}
