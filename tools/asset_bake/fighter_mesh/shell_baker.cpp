/*
 * Bakes a shell in two stages. `MeshShell` builds one fine mesh from the shell's field, reduces it
 * for each recipe in turn and shades the results. `DressShell` works on those surfaces and needs a
 * body whose points already have influences if the shell takes its weights from it. It binds the
 * finest level, hands those influences to the coarser ones, then drops covered faces, paints and
 * sorts each level.
 */
#include "asset_bake/fighter_mesh/shell_baker.h"

#include "asset_bake/fighter_mesh/mesh_reducer.h"
#include "asset_bake/fighter_mesh/paint_cutter.h"
#include "asset_bake/fighter_mesh/skin_weights.h"
#include "asset_bake/fighter_mesh/surface_nets.h"

#include <algorithm>

namespace Kestrava::Bake {
namespace {

struct DetailRecipe {
    float triangleShare;  ///< Of the shell's `reduceTo`.
    float normalStep;     ///< In cells: a coarse mesh needs normals averaged over more surface.
    float paintTolerance; ///< Metres; 0 leaves the mesh unpainted.
};

// Finest first, in the order of the surfaces. A `reduceTo` of 1000 gives targets of 1000, 340 and
// 90 triangles.
constexpr std::array<DetailRecipe, Engine::ModelDetailCount> Recipes{{
    {1.0f, 0.8f, 0.0004f},
    {0.34f, 0.9f, 0.0014f},
    {0.09f, 2.0f, 0.0f},
}};
constexpr std::array OcclusionProbeCells{1.5f, 3.0f, 6.0f};
// Metres a point must lie inside the covering shells before it counts as hidden.
constexpr float HiddenDepth = 0.003f;

float Openness(const SurfacePoint& point, const Shell& shell, const FieldUnion& occluders) {
    float blocked = 0.0f;
    for (const float cells : OcclusionProbeCells) {
        const float reach = cells * shell.cell;
        // Over open, flat ground a probe finds the surface as far away as it has walked and adds
        // 0. Finding something at half that distance adds 0.5, and a probe inside a solid is
        // capped at 1. With an occlusion of 1.8 and a mean of 0.25, the openness is 0.55.
        blocked += std::clamp(1.0f - occluders.Distance(point.position + point.normal * reach) / reach, 0.0f, 1.0f);
    }
    return std::clamp(1.0f - shell.occlusion * blocked / OcclusionProbeCells.size(), 0.0f, 1.0f);
}

Surface Shade(const TriangleMesh& mesh, const Sculpt& sculpt, const Shell& shell, const DetailRecipe& recipe) {
    std::vector<std::string> occluderNames = shell.occludedBy;
    // The shell also occludes itself, which is what darkens its own creases.
    occluderNames.push_back(shell.name);
    const FieldUnion occluders(sculpt, occluderNames);
    const Field field(sculpt, shell);

    Surface surface;
    for (const glm::vec3 position : mesh.points) {
        SurfacePoint& point = surface.points.emplace_back();
        // The order matters: the normal is taken at the snapped position, and `Openness` walks
        // from that position along that normal. The influence stays empty until `DressShell`.
        point.position = field.Snap(position);
        point.normal = field.Normal(point.position, recipe.normalStep * shell.cell);
        point.openness = Openness(point, shell, occluders);
    }
    for (const Triangle& triangle : mesh.triangles) {
        surface.faces.push_back({triangle, shell.colour});
    }
    return surface;
}

void DropCoveredFaces(Surface& surface, const FieldUnion& covers) {
    std::vector<bool> covered;
    for (const SurfacePoint& point : surface.points) {
        covered.push_back(covers.Distance(point.position) < -HiddenDepth);
    }
    // A face goes only when all three corners are covered, so one that reaches out from under the
    // cover stays. Points are not removed, which keeps the corner indexes valid.
    std::erase_if(surface.faces, [&](const Face& face) {
        return std::ranges::all_of(face.corners, [&](int corner) { return bool(covered[corner]); });
    });
}

/// The place of a point along a curve that fills space cell by cell, so that near places mean near points.
std::uint32_t CurvePlace(glm::vec3 point, const Shell& shell) {
    constexpr int BitsPerAxis = 10;
    // Clamps points just outside the lower bound to cell 0. The loop then interleaves the lowest
    // ten bits of x, y and z: cell (1, 0, 1) gives 5 and cell (2, 0, 0) gives 8.
    const glm::uvec3 cell = glm::max((point - shell.min) / shell.cell, 0.0f);
    std::uint32_t place = 0;
    for (int bit = 0; bit < 3 * BitsPerAxis; ++bit)
        place |= (cell[bit % 3] >> (bit / 3) & 1) << bit;
    return place;
}

/// A vertex is shaded only once if the triangles around it are drawn close together.
void SortNeighboursTogether(Surface& surface, const Shell& shell) {
    std::ranges::stable_sort(surface.faces, {}, [&](const Face& face) {
        return CurvePlace(surface.points[face.corners[0]].position, shell);
    });
}

} // namespace

ShellSurfaces MeshShell(const Sculpt& sculpt, const Shell& shell) {
    MeshReducer reducer(MeshSurface(Field(sculpt, shell), shell));
    ShellSurfaces surfaces;
    for (std::size_t detail = 0; detail < Recipes.size(); ++detail) {
        const auto triangles = static_cast<int>(static_cast<float>(shell.reduceTo) * Recipes[detail].triangleShare);
        surfaces[detail] = Shade(reducer.ReduceTo(triangles), sculpt, shell, Recipes[detail]);
    }
    return surfaces;
}

void DressShell(ShellSurfaces& surfaces, const Sculpt& sculpt, const Shell& shell, const Surface& body) {
    // Binding precedes painting because the points added by a cut blend the influences of their
    // neighbours.
    BindToBones(surfaces.front(), sculpt, shell, body);
    const FieldUnion covers(sculpt, shell.hideInside);
    for (std::size_t detail = 0; detail < Recipes.size(); ++detail) {
        if (detail > 0) {
            // All levels take their influences from the finest, so a fighter bends alike when the
            // detail changes.
            CopyNearestInfluence(surfaces[detail], surfaces.front());
        }
        DropCoveredFaces(surfaces[detail], covers);
        if (const float tolerance = Recipes[detail].paintTolerance; tolerance > 0.0f) {
            for (const Paint& paint : shell.paint) {
                ApplyPaint(surfaces[detail], paint, tolerance);
            }
        }
        // Sorting comes last, since painting rebuilds the list of faces.
        SortNeighboursTogether(surfaces[detail], shell);
    }
}

} // namespace Kestrava::Bake
