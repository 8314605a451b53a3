/*
 * Turns an authored vertex into a shaded sRGB colour in stages: the palette recolours its tone,
 * the result is raised to linear light, lit, and brought back to sRGB. Aim and Apply set the state
 * that the const methods read, so both come before shading, and a stored paint or albedo goes
 * stale once Apply changes the palette. The outline branches off at the paint and is not lit.
 */
#include "platform/render/raster/figure_shader.h"

#include "platform/render/raster/lanes.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <array>
#include <cmath>

namespace Kestrava::Engine {
namespace {

constexpr float Gamma = 2.2f;
constexpr Vec3 Key{0.86f, 0.8f, 0.71f};
constexpr Vec3 Sky{0.3f, 0.34f, 0.44f};
constexpr Vec3 Ground{0.26f, 0.24f, 0.25f};
constexpr Vec3 SkinShade{1.15f, 0.88f, 0.8f};
constexpr Vec3 SkinCrease{0.5f, 0.33f, 0.3f};
constexpr Vec3 Rim{0.9f, 1.25f, 1.8f};
const Vec3 ToRim = glm::normalize(Vec3{0.7f, 0.6f, 0.4f});

constexpr Vec3 OutlineDarkening{0.4f, 0.32f, 0.32f};
constexpr float OutlineWidth = 0.006f;
constexpr float OutlineSetback = 0.02f;
constexpr float ShadowClearance = 0.015f;

// The channels of the sculpt.
constexpr float Skin = 1, Hair = 2, Stubble = 3, Clothes = 4, Accent = 5;

/// x to a fixed power, from a table between `Least` and `Most`, where linear steps between its entries stray from the
/// power by well under a tenth of a level of an 8-bit colour, and exactly outside. A vertex takes six powers, which
/// would otherwise be a good part of its lighting.
class Power {
public:
    explicit Power(float exponent) : _exponent(exponent) {
        for (int entry = 0; entry <= Entries; ++entry)
            _values[entry] = std::pow(entry * (Most / Entries), exponent);
    }

    float operator()(float x) const {
        // Written as a negation so that NaN also goes to std::pow, since converting it to an index
        // would be undefined. Entries lie 1/1024 apart: x = 0.3 gives place 307.2, a fifth of the
        // way from entry 307 to 308.
        if (!(x >= Least && x < Most))
            return std::pow(x, _exponent);
        const float place = x * (Entries / Most);
        const int entry = static_cast<int>(place);
        return _values[entry] + (_values[entry + 1] - _values[entry]) * (place - static_cast<float>(entry));
    }
    Vec3 operator()(Vec3 x) const { return {(*this)(x.r), (*this)(x.g), (*this)(x.b)}; }

private:
    static constexpr int Entries = 2048;
    /// Below this, the root that turns light back into sRGB bends too sharply for the table.
    static constexpr float Least = 0.002f;
    static constexpr float Most = 2;

    float _exponent;
    std::array<float, Entries + 1> _values;
};

const Power ToLinear(Gamma);
const Power ToSrgb(1 / Gamma);

float Brightness(Vec3 tone) {
    return glm::dot(tone, Vec3{0.3f, 0.59f, 0.11f});
}

Vec3 Tone(const Vertex& rest) {
    return Vec3(rest.color[0], rest.color[1], rest.color[2]) / 255.0f;
}

float Openness(const Vertex& rest) {
    return rest.color[3] / 255.0f;
}

// Leaves the value alone when the property isn't found, which is what lets Apply layer one
// material over another.
void Take(const MaterialProperties& properties, std::string_view name, float& value) {
    if (const auto found = properties.Find<float>(name))
        value = *found;
}

void Take(const MaterialProperties& properties, std::string_view name, Vec3& value) {
    if (const auto found = properties.Find<Color>(name))
        value = found->Rgb();
}

void Take(const MaterialProperties& properties, const std::string& prefix, Vec3& color, float& inputMin,
          float& inputMax, float& contrast, float& shadow) {
    Take(properties, prefix + "Color", color);
    Take(properties, prefix + "InputMin", inputMin);
    Take(properties, prefix + "InputMax", inputMax);
    Take(properties, prefix + "Contrast", contrast);
    Take(properties, prefix + "Shadow", shadow);
}

} // namespace

void FigureShader::Aim(Vec3 toCamera, Vec3 toKeyLight) {
    _toCamera = toCamera;
    _toKeyLight = toKeyLight;
    // The two directions must not be opposite: their sum would be zero, with no direction to
    // normalise.
    _toHighlight = glm::normalize(toKeyLight + toCamera);
}

void FigureShader::Apply(const MaterialProperties& properties) {
    Palette& palette = _palette;
    Take(properties, "_SkinColor", palette.skinColor);
    Take(properties, "_SkinReferenceColor", palette.skinReference);
    Take(properties, "_SkinStrength", palette.skinStrength);
    Take(properties, "_SkinDetailMin", palette.skinDetailMin);
    Take(properties, "_SkinDetailMax", palette.skinDetailMax);
    Shading& hair = palette.hair;
    Take(properties, "_Hair", hair.color, hair.inputMin, hair.inputMax, hair.contrast, hair.shadow);
    Take(properties, "_HairStubble", palette.hairStubble);
    Shading& clothes = palette.clothes;
    Take(properties, "_Clothes", clothes.color, clothes.inputMin, clothes.inputMax, clothes.contrast, clothes.shadow);
    Take(properties, "_AccentColor", palette.accentColor);
}

Vec3 FigureShader::Paint(const Vertex& rest) const {
    const Palette& palette = _palette;
    const Vec3 tone = Tone(rest);
    // The tones of a shading's input range run from its colour darkened by its shadow to the colour itself.
    const auto shaded = [&](const Shading& shading) {
        // Runs from 0 to 1 over the input range; the least width of 0.001 keeps an empty range
        // from dividing by zero.
        const float level =
            (Brightness(tone) - shading.inputMin) / std::max(shading.inputMax - shading.inputMin, 0.001f);
        // Contrast steepens the change around level 0.5. With a range of 0.2 to 0.6, contrast 2
        // and shadow 0.4, brightness 0.3 is level 0.25, which becomes 0 and gives 0.6 of the
        // colour; brightness 0.5 is level 0.75 and gives all of it.
        return shading.color *
               glm::mix(1 - shading.shadow, 1.0f, glm::clamp((level - 0.5f) * shading.contrast + 0.5f, 0.0f, 1.0f));
    };
    if (rest.channel == Skin) {
        // Skin keeps how much lighter or darker than the reference it was authored.
        const float detail = glm::clamp(Brightness(tone) / Brightness(palette.skinReference), palette.skinDetailMin,
                                        palette.skinDetailMax);
        return glm::mix(tone, palette.skinColor * detail, palette.skinStrength);
    }
    if (rest.channel == Hair)
        return shaded(palette.hair);
    if (rest.channel == Stubble)
        return glm::mix(palette.skinColor, shaded(palette.hair), palette.hairStubble);
    if (rest.channel == Clothes)
        return shaded(palette.clothes);
    if (rest.channel == Accent)
        return palette.accentColor;
    // Channels are compared exactly, so a value that matches none of them keeps its authored tone.
    return tone;
}

Vec3 FigureShader::Light(Vec3 albedo, Vec3 n, float skin, float openness, float lit) const {
    // The colours are worked out in lanes, each channel with the operations that it would take on its own.
    const auto lanes = [](Vec3 value) { return Lanes::Of(value.r, value.g, value.b, 0); };
    const auto mix = [](Lanes from, Lanes to, float along) { return from * (1 - along) + to * along; };
    const float facing = glm::dot(n, _toKeyLight);
    const Lanes ambient =
        mix(lanes(Ground), lanes(Sky), n.y * 0.5f + 0.5f) * mix(lanes(Vec3(1)), lanes(SkinShade), skin);
    // Mixes a soft-edged band with plain falloff: facing 0.3 gives 0.6 * 0.5 + 0.4 * 0.3 = 0.42.
    // Full shadow still leaves a quarter of it, so form stays readable there.
    const Lanes direct = lanes(Key) * (0.6f * glm::smoothstep(0.05f, 0.55f, facing) + 0.4f * std::max(facing, 0.0f)) *
                         glm::mix(0.25f, 1.0f, lit);
    const Lanes creases = mix(mix(lanes(Vec3(0.45f)), lanes(SkinCrease), skin), lanes(Vec3(1)), openness);
    const float highlight = std::max(glm::dot(n, _toHighlight), 0.0f);
    const float highlight4 = highlight * highlight * highlight * highlight;
    const float highlight8 = highlight4 * highlight4;
    // The products make the 28th power without a call to pow. Unlike the direct light, gloss
    // vanishes altogether in full shadow.
    const Lanes gloss =
        lanes(Key) * (highlight8 * highlight8 * highlight8 * highlight4) * lit * (0.035f + 0.05f * skin);
    // The added 0.06 gives even black surfaces a rim. It starts where the normal's dot product
    // with the camera direction falls below 0.45 and is full from 0.05 down.
    const Lanes rim = lanes(Rim) * (lanes(albedo) * 0.6f + Lanes::Of(0.06f, 0.06f, 0.06f, 0.06f)) *
                      glm::mix(0.4f, 1.0f, lit) * glm::smoothstep(0.55f, 0.95f, 1 - glm::dot(n, _toCamera)) *
                      glm::clamp(glm::dot(n, ToRim) + 0.25f, 0.0f, 1.0f);
    // Gloss and rim lie outside the albedo and crease product, so openness has to fade them
    // separately; at 0 a fold shows neither.
    const Lanes colour = lanes(albedo) * (ambient + direct) * creases + (gloss + rim) * openness;
    return {colour[0], colour[1], colour[2]};
}

Vec3 FigureShader::Albedo(Vec3 paint) {
    return ToLinear(paint);
}

Vec3 FigureShader::Shade(Vec3 albedo, const Vertex& rest, Vec3 normal, float lit) const {
    const float skin = rest.channel == Skin ? 1 : 0;
    const Vec3 linear = Light(albedo, normal, skin, Openness(rest), lit);
    // The result isn't clamped and can exceed 1 in bright light.
    return ToSrgb(linear);
}

Vec3 FigureShader::OutlineShade(Vec3 paint) {
    return paint * OutlineDarkening;
}

// A normal square to the view moves the copy 0.006 sideways and 0.02 back; one facing the camera
// ends 0.014 behind the surface, where the body can hide it.
Vec3 FigureShader::OutlinePlace(const PosedVertex& posed) const {
    return posed.position + glm::normalize(posed.normal) * OutlineWidth - _toCamera * OutlineSetback;
}

Vec3 FigureShader::ShadowPoint(Vec3 position, Vec3 normal) {
    return position + normal * ShadowClearance;
}

// The limit of 0.999 keeps the scaled place inside the map: at 512 texels it gives 511.49, while 1
// would give 512, one past the last. Other channels get exactly (0, 0), which FigureSheet::Draw
// tests for to skip the ink lookup.
Vec2 FigureShader::InkPoint(const Vertex& rest) {
    return glm::clamp(rest.uv, 0.0f, 0.999f) * (rest.channel == Skin ? 1.0f : 0.0f);
}

} // namespace Kestrava::Engine
