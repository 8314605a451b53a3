uniform sampler2DShadow shadowMap;
uniform mat4 toShadowClip;
uniform vec3 toKeyLight;

vec3 ShadowPoint(vec3 world) {
    return (toShadowClip * vec4(world, 1.0)).xyz * 0.5 + 0.5;
}

// 1 where the key light arrives, 0 in shadow.
float Lit(vec3 shadowPoint) {
    return textureLod(shadowMap, shadowPoint, 0.0);
}
