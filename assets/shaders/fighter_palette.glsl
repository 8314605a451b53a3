// Turns a vertex's authored tone into this fighter's colour, in sRGB. The channels are those of the sculpt.
const float Skin = 1.0, Hair = 2.0, Stubble = 3.0, Clothes = 4.0, Accent = 5.0;

uniform vec4 _SkinColor, _SkinReferenceColor;
uniform float _SkinStrength, _SkinDetailMin, _SkinDetailMax;
uniform vec4 _HairColor;
uniform float _HairInputMin, _HairInputMax, _HairContrast, _HairShadow;
uniform float _HairStubble; // How much of the clipped scalp the hair covers.
uniform vec4 _ClothesColor;
uniform float _ClothesInputMin, _ClothesInputMax, _ClothesContrast, _ClothesShadow;
uniform vec4 _AccentColor;

float Brightness(vec3 tone) {
    return dot(tone, vec3(0.3, 0.59, 0.11));
}

// Skin keeps how much lighter or darker than the reference it was authored.
vec3 SkinColor(vec3 tone) {
    float detail = clamp(Brightness(tone) / Brightness(_SkinReferenceColor.rgb), _SkinDetailMin, _SkinDetailMax);
    return mix(tone, _SkinColor.rgb * detail, _SkinStrength);
}

// The tones of the input range run from the colour darkened by `shadow` to the colour itself.
vec3 ShadeColor(vec3 tone, vec4 paint, float inputMin, float inputMax, float contrast, float shadow) {
    float level = (Brightness(tone) - inputMin) / max(inputMax - inputMin, 0.001);
    return paint.rgb * mix(1.0 - shadow, 1.0, clamp((level - 0.5) * contrast + 0.5, 0.0, 1.0));
}

vec3 PaletteColor(vec3 tone, float channel) {
    vec3 hair = ShadeColor(tone, _HairColor, _HairInputMin, _HairInputMax, _HairContrast, _HairShadow);
    vec3 clothes = ShadeColor(tone, _ClothesColor, _ClothesInputMin, _ClothesInputMax, _ClothesContrast, _ClothesShadow);
    return channel == Skin    ? SkinColor(tone)
         : channel == Hair    ? hair
         : channel == Stubble ? mix(_SkinColor.rgb, hair, _HairStubble)
         : channel == Clothes ? clothes
         : channel == Accent  ? _AccentColor.rgb
                              : tone;
}
