/*
 * Turns a distance field into triangles. `SurfaceNet` samples the field at the nodes of a grid
 * over the shell's bounds, then looks for grid edges whose ends differ in sign. Each such edge
 * becomes two triangles joining one point from each of the four cells around it. The sampling has
 * to be complete first, because the search and the placing of points read only the stored
 * distances.
 */
#include "asset_bake/fighter_mesh/surface_nets.h"

#include <cmath>

namespace Kestrava::Bake {
namespace {

constexpr int BlockSize = 4;
/// A block is skipped when its centre is this many cells from the surface. The margin over the
/// block's own radius covers neighbouring cells and fields that overestimate their distance.
constexpr float SkipCells = 5.5f;

template <typename Visit>
void ForEachIn(glm::ivec3 begin, glm::ivec3 end, int stride, Visit visit) {
    for (int z = begin.z; z < end.z; z += stride) {
        for (int y = begin.y; y < end.y; y += stride) {
            for (int x = begin.x; x < end.x; x += stride) {
                visit(glm::ivec3(x, y, z));
            }
        }
    }
}

// Wraps round, so `axis + 1` and `axis + 2` give the other two axes: for z they are x and y.
glm::ivec3 Unit(int axis) {
    glm::ivec3 unit{};
    unit[axis % 3] = 1;
    return unit;
}

class SurfaceNet {
public:
    // There is one node more than there are cells: an extent of 1 with a cell of 0.25 has 4 cells
    // and 5 nodes per axis. A cell point of -1 has not been made yet.
    SurfaceNet(const Field& field, const Shell& shell)
        : _field(field), _origin(shell.min), _cell(shell.cell),
          _size(glm::ivec3(glm::ceil((shell.max - shell.min) / shell.cell)) + 1),
          _distances(std::size_t(_size.x) * _size.y * _size.z), _cellPoints(_distances.size(), -1) {}

    TriangleMesh Run() && {
        ForEachIn({}, _size, BlockSize, [this](glm::ivec3 corner) { SampleBlock(corner); });
        // The outermost nodes are left out because `AddQuad` reaches one cell back and `Crosses`
        // one node ahead. The bounds therefore need a margin around the shape for the mesh to
        // close.
        ForEachIn({1, 1, 1}, _size - 1, 1, [this](glm::ivec3 node) {
            for (int axis = 0; axis < 3; ++axis) {
                if (Crosses(node, axis)) {
                    AddQuad(node, axis);
                }
            }
        });
        return std::move(_mesh);
    }

private:
    std::size_t Index(glm::ivec3 node) const { return (std::size_t(node.z) * _size.y + node.y) * _size.x + node.x; }
    glm::vec3 Position(glm::vec3 node) const { return _origin + node * _cell; }
    float At(glm::ivec3 node) const { return _distances[Index(node)]; }
    // A distance of exactly 0 counts as outside, so a crossed edge has two different distances.
    bool Crosses(glm::ivec3 node, int axis) const { return (At(node) < 0) != (At(node + Unit(axis)) < 0); }

    void SampleBlock(glm::ivec3 corner) {
        const float atCentre = _field.Distance(Position(glm::vec3(corner) + (BlockSize - 1) / 2.0f));
        // Nodes of a far block all take the centre's distance. That is enough, since only the sign
        // matters away from the surface, and the block's corners are just 2.6 cells from its
        // centre.
        const bool far = std::abs(atCentre) > SkipCells * _cell;
        ForEachIn(corner, glm::min(corner + BlockSize, _size), 1,
                  [&](glm::ivec3 node) { _distances[Index(node)] = far ? atCentre : _field.Distance(Position(node)); });
    }

    /// The mean of the places where the surface crosses the cell's edges.
    glm::vec3 CellPosition(glm::ivec3 cell) const {
        glm::vec3 sum{};
        float crossings = 0;
        ForEachIn(cell, cell + 2, 1, [&](glm::ivec3 node) {
            for (int axis = 0; axis < 3; ++axis) {
                // Keeps only edges that start on the cell's low side, so the eight corners yield
                // its twelve edges and none that leave the cell.
                if (node[axis] == cell[axis] && Crosses(node, axis)) {
                    // Assumes the distance changes evenly along the edge: -1 and 3 put the surface
                    // a quarter of the way.
                    const float share = At(node) / (At(node) - At(node + Unit(axis)));
                    sum += glm::vec3(node) + glm::vec3(Unit(axis)) * share;
                    ++crossings;
                }
            }
        });
        // There is at least one crossing, because points are asked for only in cells around a
        // crossed edge.
        return Position(sum / crossings);
    }

    // Makes the cell's point on first use and returns the same index afterwards, so neighbouring
    // quads share their corners.
    int CellPoint(glm::ivec3 cell) {
        int& point = _cellPoints[Index(cell)];
        if (point < 0) {
            point = static_cast<int>(_mesh.points.size());
            _mesh.points.push_back(CellPosition(cell));
        }
        return point;
    }

    /// Joins the four cells around a grid edge that the surface crosses.
    void AddQuad(glm::ivec3 node, int axis) {
        const glm::ivec3 u = Unit(axis + 1);
        const glm::ivec3 v = Unit(axis + 2);
        std::array quad{CellPoint(node - u - v), CellPoint(node - v), CellPoint(node), CellPoint(node - u)};
        // The order above faces along the axis, which is outward when `node` is inside. When it is
        // outside, swapping two opposite corners turns the quad round.
        if (At(node) >= 0) {
            std::swap(quad[1], quad[3]);
        }
        _mesh.triangles.push_back({quad[0], quad[1], quad[2]});
        _mesh.triangles.push_back({quad[0], quad[2], quad[3]});
    }

    const Field& _field;
    glm::vec3 _origin;
    float _cell;
    // Declared before `_distances` and `_cellPoints`, whose initial lengths derive from it.
    glm::ivec3 _size;
    std::vector<float> _distances;
    std::vector<int> _cellPoints;
    TriangleMesh _mesh;
};

} // namespace

TriangleMesh MeshSurface(const Field& field, const Shell& shell) {
    return SurfaceNet(field, shell).Run();
}

} // namespace Kestrava::Bake
