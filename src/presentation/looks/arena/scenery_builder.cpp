/*
 * Gathers flat and turned shapes into one vertex list and one index list. Flat shapes pass through
 * `AddPolygon`, while rods and posts become rings for `AddTurned`. Each shape counts its indices
 * from the size of the vertex list at its start, so shapes can follow each other in any order.
 * `Take` moves both lists out and so comes last.
 */
#include "presentation/looks/arena/scenery_builder.h"

#include <cmath>

namespace Kestrava::ArenaEnvironment {
namespace {

using namespace Engine;

/// Thinner rods than this, in metres, are wires that need only a few facets.
constexpr float WireLimit = 0.01f;
constexpr std::size_t WireFacets = 4;
constexpr std::size_t RoundFacets = 20;
constexpr int DomeRings = 6;
constexpr float DomeFlatness = 0.6f;

} // namespace

void SceneryBuilder::AddPolygon(const std::vector<Corner>& corners, Finish finish) {
    const std::size_t first = _vertices.size();
    const Vec3 origin = corners[0].position;
    // One normal serves the whole polygon. It comes from the first three corners, which must not
    // lie on one line, and their order decides which way it faces.
    const Vec3 normal = Normalized(glm::cross(corners[1].position - origin, corners[2].position - origin));
    for (const Corner& corner : corners)
        _vertices.push_back({corner.position, normal, corner.uv, {255, 255, 255, 255}, static_cast<float>(finish)});
    // A fan around the first corner: a rectangle that starts at vertex 8 gives the triangles 8, 9,
    // 10 and 8, 10, 11.
    for (std::size_t last = first + 2; last < _vertices.size(); ++last)
        AddTriangle(first, last - 1, last);
}

void SceneryBuilder::AddRectangle(Vec3 topLeft, Vec3 right, Vec3 down, Rect uv, Finish finish) {
    std::vector<Corner> corners;
    // Clockwise from the top left, with the same shares for place and texture. A `uv` of no height
    // therefore stretches a single row of the picture downwards.
    for (const Vec2 share : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}})
        corners.push_back({topLeft + right * share.x + down * share.y, uv.Min() + uv.Size() * share});
    AddPolygon(corners, finish);
}

void SceneryBuilder::AddRod(Vec3 from, Vec3 to, float radius, Vec2 swatch) {
    // The axis gives only the direction here; the second ring carries the length.
    AddTurned(from, to - from, {{0, radius}, {glm::distance(from, to), radius}}, swatch);
}

void SceneryBuilder::AddPaddedPost(Vec3 foot, float height, float radius, Vec2 swatch) {
    std::vector<Ring> rings{{0, radius}};
    // Ring 0 has no tilt and ends the straight shaft at `height`. Ring 6 is tilted by 90 degrees,
    // so its radius shrinks to about zero and closes the top.
    for (int ring = 0; ring <= DomeRings; ++ring) {
        const float tilt = Pi / 2 * static_cast<float>(ring) / DomeRings;
        rings.push_back({height + radius * DomeFlatness * std::sin(tilt), radius * std::cos(tilt), tilt});
    }
    AddTurned(foot, WorldUp, rings, swatch);
}

Mesh SceneryBuilder::Take() {
    return {std::move(_vertices), {{.indices = std::move(_indices)}}};
}

void SceneryBuilder::AddTurned(Vec3 origin, Vec3 axis, const std::vector<Ring>& rings, Vec2 swatch) {
    const Quat frame = FromToRotation(WorldForward, axis);
    // The first ring decides for the whole shape, since the triangles below need equally many
    // vertices in each ring.
    const std::size_t facets = rings.front().radius < WireLimit ? WireFacets : RoundFacets;
    const std::size_t first = _vertices.size();
    for (const Ring& ring : rings) {
        for (std::size_t facet = 0; facet < facets; ++facet) {
            const float angle = 2 * Pi * static_cast<float>(facet) / static_cast<float>(facets);
            const Vec2 outward{std::cos(angle), std::sin(angle)};
            _vertices.push_back({.position = origin + frame * Vec3(outward * ring.radius, ring.along),
                                 .normal = frame * Vec3(outward * std::cos(ring.tilt), std::sin(ring.tilt)),
                                 .uv = swatch,
                                 .channel = static_cast<float>(Finish::Rounded)});
        }
    }
    // Joins each ring to the next and stops before the last: two rings of 4 facets make 8 vertices
    // and one pass. The remainder in `next` closes the circle.
    for (std::size_t ring = first; ring + facets < _vertices.size(); ring += facets) {
        for (std::size_t facet = 0; facet < facets; ++facet) {
            const std::size_t here = ring + facet;
            const std::size_t next = ring + (facet + 1) % facets;
            AddTriangle(here, next, next + facets);
            AddTriangle(here, next + facets, here + facets);
        }
    }
}

void SceneryBuilder::AddTriangle(std::size_t a, std::size_t b, std::size_t c) {
    for (const std::size_t corner : {a, b, c})
        _indices.push_back(static_cast<MeshIndex>(corner));
}

} // namespace Kestrava::ArenaEnvironment
