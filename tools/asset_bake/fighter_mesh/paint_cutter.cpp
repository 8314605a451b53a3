/*
 * Cuts a surface along the border of a paint shape and recolours the faces that end up inside it.
 * In each round `Border` judges the mesh edges, and `SplitEdges` puts points where it answers a
 * share and rebuilds the faces through `AppendSplit`. Existing points keep their indexes, because
 * new ones are appended. A new point blends everything its edge's ends carry, bone influences
 * included, so a surface that is bound before painting stays bound. Colours are settled once,
 * after the last round.
 */
#include "asset_bake/fighter_mesh/paint_cutter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace Kestrava::Bake {
namespace {

/// Each round brings the cut closer to the shape's corners.
constexpr int Rounds = 4;
constexpr int ProbesPerEdge = 12;
constexpr int BisectionSteps = 14;
constexpr int NoPoint = -1;

SurfacePoint Between(const SurfacePoint& from, const SurfacePoint& to, float share) {
    SurfacePoint point{glm::mix(from.position, to.position, share),
                       glm::normalize(glm::mix(from.normal, to.normal, share)),
                       glm::mix(from.openness, to.openness, share), from.influence};
    // The copy of `from.influence` above gives the result its length. Blending two sets that each
    // sum to 1 gives a set that sums to 1.
    std::ranges::transform(from.influence, to.influence, point.influence.begin(),
                           [share](float first, float second) { return glm::mix(first, second, share); });
    return point;
}

/// Splits a face at the points inserted on its edges; `inserted[i]` lies after corner i.
void AppendSplit(std::vector<Face>& faces, Face face, Triangle inserted) {
    // Cuts from the first inserted point to the opposite corner and hands each half the point on
    // the one original edge it keeps whole. With m on edge a-b of (a, b, c), the halves are (a, m,
    // c) and (m, b, c), both wound like the original. Points on all three edges give four faces.
    for (int edge = 0; edge < 3; ++edge) {
        if (inserted[edge] != NoPoint) {
            const int next = (edge + 1) % 3;
            const int opposite = (edge + 2) % 3;
            const Triangle& corners = face.corners;
            AppendSplit(faces, {{corners[edge], inserted[edge], corners[opposite]}, face.colour},
                        {NoPoint, NoPoint, inserted[opposite]});
            AppendSplit(faces, {{inserted[edge], corners[next], corners[opposite]}, face.colour},
                        {NoPoint, inserted[next], NoPoint});
            return;
        }
    }
    faces.push_back(face);
}

/// Inserts a point on every edge for which `findShare(from, to)` answers a share of its length.
template <typename FindShare>
void SplitEdges(Surface& surface, FindShare findShare) {
    // Keyed by the edge's two indexes in either order, so both faces at an edge get the same point
    // and no crack opens. Edges without a cut are remembered as `NoPoint` and not measured again.
    std::map<std::pair<int, int>, int> insertedOn;
    const auto insert = [&](int from, int to) {
        const auto [entry, isNew] = insertedOn.try_emplace(std::minmax(from, to), NoPoint);
        if (isNew) {
            if (const auto share = findShare(surface.points[from].position, surface.points[to].position)) {
                entry->second = static_cast<int>(surface.points.size());
                surface.points.push_back(Between(surface.points[from], surface.points[to], *share));
            }
        }
        return entry->second;
    };
    std::vector<Face> faces;
    for (const Face& face : surface.faces) {
        const auto [a, b, c] = face.corners;
        AppendSplit(faces, face, {insert(a, b), insert(b, c), insert(c, a)});
    }
    surface.faces = std::move(faces);
}

/// Finds where mesh edges meet the edge of a shape.
struct Border {
    const Shape& shape;
    float tolerance;

    float Distance(glm::vec3 point) const { return MirroredDistance(shape, point); }

    /// -1 inside, 1 outside, 0 close enough to count as on the border.
    int Side(glm::vec3 point) const {
        // With a tolerance of 0.0004, anything within 0.0002 of the border gives 0. `Crossing`
        // then leaves edges that end there alone, so later rounds do not cut beside an earlier
        // cut.
        const float distance = Distance(point);
        return std::abs(distance) < tolerance / 2 ? 0 : (distance < 0 ? -1 : 1);
    }

    std::optional<float> Crossing(glm::vec3 from, glm::vec3 to) const {
        // The product is negative only when the ends lie on opposite sides, both clear of the
        // border.
        if (Side(from) * Side(to) >= 0) {
            return std::nullopt;
        }
        const bool startsInside = Distance(from) < 0;
        float low = 0.0f;
        float high = 1.0f;
        // `low` stays on the side of `from` and `high` on the side of `to`. After 14 halvings they
        // are 1/16384 of the edge apart.
        for (int step = 0; step < BisectionSteps; ++step) {
            const float middle = (low + high) / 2;
            ((Distance(glm::mix(from, to, middle)) < 0) == startsInside ? low : high) = middle;
        }
        return (low + high) / 2;
    }

    /// The deepest place where an edge visits a side that neither of its ends is on.
    std::optional<float> Excursion(glm::vec3 from, glm::vec3 to) const {
        // An edge shorter than the distance from its start to the border cannot reach it, so the
        // probes are spared.
        if (std::abs(Distance(from)) > glm::distance(from, to)) {
            return std::nullopt;
        }
        const std::array endSides{Side(from), Side(to)};
        std::optional<float> deepest;
        float depth = tolerance;
        for (int probe = 1; probe < ProbesPerEdge; ++probe) {
            const float share = static_cast<float>(probe) / ProbesPerEdge;
            const float distance = Distance(glm::mix(from, to, share));
            const int side = distance < 0 ? -1 : 1;
            // Ends at -1 and 1 rule out every probe, as `Crossing` handles such edges. An end on
            // the border matches neither side. Starting `depth` at the tolerance ignores shallow
            // visits.
            if (side != endSides[0] && side != endSides[1] && std::abs(distance) > depth) {
                depth = std::abs(distance);
                deepest = share;
            }
        }
        return deepest;
    }
};

} // namespace

void ApplyPaint(Surface& surface, const Paint& paint, float tolerance) {
    const Border border{paint.shape, tolerance};
    for (int round = 0; round < Rounds; ++round) {
        // Excursions come first: a point placed where an edge dips across the border creates edges
        // with ends on opposite sides, which the crossing pass then cuts.
        SplitEdges(surface, [&](glm::vec3 from, glm::vec3 to) { return border.Excursion(from, to); });
        SplitEdges(surface, [&](glm::vec3 from, glm::vec3 to) { return border.Crossing(from, to); });
    }
    for (Face& face : surface.faces) {
        glm::vec3 centre{};
        int sides = 0;
        for (const int corner : face.corners) {
            centre += surface.points[corner].position / 3.0f;
            sides += border.Side(surface.points[corner].position);
        }
        // Corners of -1, 0 and 0 sum to -1, so the face is inside. A sum of 0, as when all corners
        // lie on the border, says nothing, and the centre decides.
        if (sides != 0 ? sides < 0 : border.Distance(centre) < 0) {
            face.colour = paint.colour;
        }
    }
}

} // namespace Kestrava::Bake
