/*
 * Simplifies a mesh by merging the two ends of an edge, cheapest edge first. Each point carries a
 * quadric, a matrix that sums the squared distances to the planes around it, and the queue orders
 * edges by that error plus a penalty for length. Queue entries are not removed when their points
 * change; they are recognised as outdated by their version numbers when they come up. Triangles
 * are only marked dead while working, and a snapshot packs the live ones into a fresh mesh.
 */
#include "asset_bake/fighter_mesh/mesh_reducer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Kestrava::Bake {
namespace {

/// Makes long edges costly, so that flat regions keep enough points to bend and shade well.
constexpr double LengthPenalty = 4.0;
/// A collapse may turn a triangle until the cosine with its old normal falls to this.
constexpr float MinNormalAgreement = 0.2f;

bool Contains(const Triangle& triangle, int point) {
    return std::ranges::find(triangle, point) != triangle.end();
}

glm::vec3 AreaNormal(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    return glm::cross(b - a, c - a) * 0.5f;
}

} // namespace

MeshReducer::MeshReducer(TriangleMesh mesh)
    : _mesh(std::move(mesh)), _points(_mesh.points.size()), _alive(_mesh.triangles.size(), true),
      _aliveCount(static_cast<int>(_mesh.triangles.size())) {
    // The planes of all triangles must be summed before the first edge is queued, because an
    // edge's cost reads the totals of both its ends.
    for (int triangle = 0; triangle < _aliveCount; ++triangle) {
        AddPlaneOf(triangle);
    }
    for (const Triangle& triangle : _mesh.triangles) {
        for (int corner = 0; corner < 3; ++corner) {
            // Neighbouring triangles of a closed mesh run along their shared edge in opposite
            // directions, so this test queues it once: 3 to 7 is taken and 7 to 3 is skipped.
            if (const int next = triangle[(corner + 1) % 3]; triangle[corner] < next) {
                Enqueue(triangle[corner], next);
            }
        }
    }
}

// A collapse on a closed surface removes two triangles, so the result can be one below the target:
// 100 reduced to 99 ends at 98. The state is kept between calls, so targets must fall from call to
// call; a higher one returns the current mesh.
TriangleMesh MeshReducer::ReduceTo(int triangleCount) {
    while (_aliveCount > triangleCount && !_queue.empty()) {
        const Collapse collapse = _queue.top();
        _queue.pop();
        // A refused collapse is dropped. Its edge is queued again only when a later collapse keeps
        // one of its ends.
        if (IsAllowed(collapse)) {
            Apply(collapse);
        }
    }
    return Snapshot();
}

void MeshReducer::AddPlaneOf(int triangle) {
    const auto [a, b, c] = _mesh.triangles[triangle];
    const glm::dvec3 areaNormal = AreaNormal(_mesh.points[a], _mesh.points[b], _mesh.points[c]);
    const double area = glm::length(areaNormal);
    const glm::dvec3 normal = area > 0.0 ? areaNormal / area : areaNormal;
    // With a unit normal n through point a, the plane is (n, -n·a). Its product with (p, 1) is the
    // distance of p, so the outer product gives the squared distance. Weighting by area stops many
    // small triangles from outvoting a large one.
    const glm::dvec4 plane{normal, -glm::dot(normal, glm::dvec3(_mesh.points[a]))};
    for (const int point : {a, b, c}) {
        _points[point].quadric += glm::outerProduct(plane, plane) * area;
        _points[point].area += area;
        _points[point].triangles.push_back(triangle);
    }
}

// Prices the edge at its midpoint and both ends. On a flat patch the quadric adds about nothing
// and the penalty decides: an edge of 0.1 with a joint area of 0.02 costs 4 × 0.02 × 0.0001 =
// 0.000008. At equal cost the midpoint wins, since it is tried first and the comparison is strict.
void MeshReducer::Enqueue(int kept, int removed) {
    const glm::vec3 from = _mesh.points[kept];
    const glm::vec3 to = _mesh.points[removed];
    const glm::dmat4 quadric = _points[kept].quadric + _points[removed].quadric;
    const double lengthSquared = glm::dot(to - from, to - from);
    const double penalty = LengthPenalty * (_points[kept].area + _points[removed].area) * lengthSquared * lengthSquared;

    // Versions only grow, so their sum still matches later only if neither end has changed.
    Collapse best{std::numeric_limits<float>::max(), kept, removed, _points[kept].version + _points[removed].version,
                  from};
    for (const glm::vec3 position : {(from + to) * 0.5f, from, to}) {
        const glm::dvec4 point{position, 1.0};
        if (const auto cost = static_cast<float>(glm::dot(point, quadric * point) + penalty); cost < best.cost) {
            best.cost = cost;
            best.position = position;
        }
    }
    _queue.push(best);
}

std::vector<int> MeshReducer::Neighbours(int point) const {
    std::vector<int> neighbours;
    neighbours.reserve(_points[point].triangles.size() + 1);
    for (const int triangle : _points[point].triangles) {
        for (const int corner : _mesh.triangles[triangle]) {
            if (corner != point && std::ranges::find(neighbours, corner) == neighbours.end()) {
                neighbours.push_back(corner);
            }
        }
    }
    return neighbours;
}

/// The ends of an edge may share only the two points opposite it, or the collapse pinches the surface.
bool MeshReducer::StaysManifold(const Collapse& collapse) const {
    const std::vector<int> first = Neighbours(collapse.kept);
    const auto isShared = [&](int point) { return std::ranges::find(first, point) != first.end(); };
    // Neither end is in its own list of neighbours, so the count covers just the other points
    // around the edge.
    return std::ranges::count_if(Neighbours(collapse.removed), isShared) == 2;
}

// Tests the triangles around one end as if it already stood at the new position. Those that also
// hold the other end are passed over, because the collapse removes them. The limit of 0.2 allows a
// turn of about 78 degrees, and multiplying by the lengths avoids dividing by a zero area.
bool MeshReducer::FlipsTriangle(int moved, int other, glm::vec3 position) const {
    const auto movedTo = [&](int point) { return point == moved ? position : _mesh.points[point]; };
    return std::ranges::any_of(_points[moved].triangles, [&](int triangle) {
        const auto [a, b, c] = _mesh.triangles[triangle];
        const glm::vec3 before = AreaNormal(_mesh.points[a], _mesh.points[b], _mesh.points[c]);
        const glm::vec3 after = AreaNormal(movedTo(a), movedTo(b), movedTo(c));
        return !Contains(_mesh.triangles[triangle], other) &&
               glm::dot(before, after) < MinNormalAgreement * glm::length(before) * glm::length(after);
    });
}

bool MeshReducer::IsAllowed(const Collapse& collapse) const {
    // The version check comes first: it is cheap, and an outdated entry holds a position computed
    // for points that have since moved.
    return collapse.versions == _points[collapse.kept].version + _points[collapse.removed].version &&
           StaysManifold(collapse) && !FlipsTriangle(collapse.kept, collapse.removed, collapse.position) &&
           !FlipsTriangle(collapse.removed, collapse.kept, collapse.position);
}

void MeshReducer::Apply(const Collapse& collapse) {
    Point& kept = _points[collapse.kept];
    Point& removed = _points[collapse.removed];
    // Taking the list out first leaves the removed point without triangles and keeps the erasing
    // below from changing the list being walked.
    for (const int index : std::exchange(removed.triangles, {})) {
        Triangle& triangle = _mesh.triangles[index];
        if (Contains(triangle, collapse.kept)) {
            _alive[index] = false;
            --_aliveCount;
            for (const int corner : triangle) {
                std::erase(_points[corner].triangles, index);
            }
        } else {
            // A triangle that held only the removed end survives and is handed over to the kept
            // point.
            std::ranges::replace(triangle, collapse.removed, collapse.kept);
            kept.triangles.push_back(index);
        }
    }
    _mesh.points[collapse.kept] = collapse.position;
    kept.quadric += removed.quadric;
    kept.area += removed.area;
    // Both versions must grow before the edges are queued again. Older entries that name either
    // point then fail the check, while the new ones carry the current sum.
    ++kept.version;
    ++removed.version;
    for (const int neighbour : Neighbours(collapse.kept)) {
        Enqueue(collapse.kept, neighbour);
    }
}

TriangleMesh MeshReducer::Snapshot() const {
    TriangleMesh snapshot;
    // Points are numbered as live triangles first use them, so a first triangle of 9, 4, 7 becomes
    // 0, 1, 2. Points that no live triangle uses are left out.
    std::vector<int> renumbered(_points.size(), -1);
    for (std::size_t index = 0; index < _alive.size(); ++index) {
        if (!_alive[index]) {
            continue;
        }
        for (int& corner : snapshot.triangles.emplace_back(_mesh.triangles[index])) {
            if (renumbered[corner] < 0) {
                renumbered[corner] = static_cast<int>(snapshot.points.size());
                snapshot.points.push_back(_mesh.points[corner]);
            }
            corner = renumbered[corner];
        }
    }
    return snapshot;
}

} // namespace Kestrava::Bake
