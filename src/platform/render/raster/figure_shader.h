#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace Kestrava::Engine {

/// How a fighter's vertex is coloured: his palette turns its authored tone into his colours, and a key light with its
/// shadow, the sky, the ground and a rim light shade it. His triangles are a few pixels across, so he is lit at the
/// vertices and not per pixel. Colours are in sRGB.
class FigureShader {
public:
    struct Shading {
        Vec3 color{};
        float inputMin = 0, inputMax = 0, contrast = 0, shadow = 0;
    };
    /// The values that turn a vertex's authored tone into its colours.
    struct Palette {
        Vec3 skinColor{}, skinReference{};
        float skinStrength = 0, skinDetailMin = 0, skinDetailMax = 0;
        Shading hair, clothes;
        float hairStubble = 0;
        Vec3 accentColor{};
    };

    /// Takes the palette's values that the material sets; the others keep what the materials before it set.
    void Apply(const MaterialProperties& properties);

    /// Where the camera looks from and where the key light comes from, both of unit length.
    void Aim(Vec3 toCamera, Vec3 toKeyLight);

    /// What the materials applied so far have set.
    const Palette& CurrentPalette() const { return _palette; }

    /// `normal` is of unit length, and `lit` is how much of the key light reaches the vertex, from 0 to 1.
    Vec3 Shade(const Vertex& rest, Vec3 normal, float lit) const {
        return Shade(Albedo(Paint(rest)), rest, normal, lit);
    }
    /// The same, from the vertex's albedo, which depends on its palette and not on its pose.
    Vec3 Shade(Vec3 albedo, const Vertex& rest, Vec3 normal, float lit) const;
    /// The colour of the outline, drawn with the back faces pushed out: the paint darkened.
    Vec3 OutlineShade(const Vertex& rest) const { return OutlineShade(Paint(rest)); }
    static Vec3 OutlineShade(Vec3 paint);
    /// The vertex's colour in its palette, in sRGB.
    Vec3 Paint(const Vertex& rest) const;
    /// A paint in linear light.
    static Vec3 Albedo(Vec3 paint);
    /// Where the outline's copy of a vertex lies: out along the normal and set back from the camera.
    Vec3 OutlinePlace(const PosedVertex& posed) const;
    /// Where the shadow is looked up for a vertex: a little off the surface, so that it does not shadow itself.
    static Vec3 ShadowPoint(Vec3 position, Vec3 normal);
    /// Where in the skin's ink map a vertex's ink lies, from 0 to 1 with the top left at (0, 0); all but skin take the
    /// map's top left corner, which stays white.
    static Vec2 InkPoint(const Vertex& rest);

private:
    Vec3 Light(Vec3 albedo, Vec3 normal, float skin, float openness, float lit) const;

    Vec3 _toCamera{0, 0, -1};
    Vec3 _toKeyLight{0, 1, 0};
    Vec3 _toHighlight{0, 0, -1}; ///< Half way between the two.
    Palette _palette;
};

} // namespace Kestrava::Engine
