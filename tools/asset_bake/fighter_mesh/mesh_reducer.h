#pragma once

#include "asset_bake/fighter_mesh/triangle_mesh.h"

#include <queue>

namespace Kestrava::Bake {

/// Simplifies a closed mesh by collapsing its edges, those that change its shape least first.
class MeshReducer {
public:
    explicit MeshReducer(TriangleMesh mesh);

    /// Collapses down to `triangleCount`, or as far as is safe. Call again for a coarser mesh.
    TriangleMesh ReduceTo(int triangleCount);

private:
    struct Point {
        glm::dmat4 quadric{0.0}; ///< Squared distance to the original planes around it, by area.
        double area = 0.0;
        std::vector<int> triangles;
        int version = 0; ///< Grows with every change, which outdates queued collapses.
    };

    struct Collapse {
        float cost;
        int kept;
        int removed;
        int versions;
        glm::vec3 position;

        bool operator<(const Collapse& other) const { return cost > other.cost; }
    };

    void AddPlaneOf(int triangle);
    void Enqueue(int kept, int removed);
    std::vector<int> Neighbours(int point) const;
    bool StaysManifold(const Collapse& collapse) const;
    bool FlipsTriangle(int moved, int other, glm::vec3 position) const;
    bool IsAllowed(const Collapse& collapse) const;
    void Apply(const Collapse& collapse);
    TriangleMesh Snapshot() const;

    TriangleMesh _mesh;
    std::vector<Point> _points;
    std::vector<bool> _alive;
    int _aliveCount;
    std::priority_queue<Collapse> _queue;
};

} // namespace Kestrava::Bake
