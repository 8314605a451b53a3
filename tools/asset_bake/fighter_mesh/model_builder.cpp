/*
 * Builds the fighter's skinned model from its sculpt. Shells are meshed in parallel, then dressed
 * and appended one after another in the sculpt's order, at several levels of detail. The first
 * shell's first surface is kept as the body that later shells are dressed against. Within a level,
 * faces are grouped into parts by material, and vertices are shared inside a part where both point
 * and colour agree.
 */
#include "asset_bake/fighter_mesh/model_builder.h"

#include "base/errors.h"

#include "asset_bake/fighter_mesh/shell_baker.h"
#include "asset_bake/fighter_mesh/skin_weights.h"

#include <cmath>
#include <future>
#include <limits>
#include <map>

namespace Kestrava::Bake {
namespace {

/// The square of the rest pose's front view that a skin's base map covers, in metres.
constexpr glm::vec2 BaseMapTopLeft{-0.7f, 1.9f};
constexpr float BaseMapSide = 1.4f;

Surface MirrorToLeft(Surface surface, const Sculpt& sculpt) {
    for (SurfacePoint& point : surface.points) {
        point.position.x = -point.position.x;
        point.normal.x = -point.normal.x;
        Influence mirrored(point.influence.size());
        for (std::size_t bone = 0; bone < mirrored.size(); ++bone) {
            // Weights are added rather than assigned, so bones with the same twin keep their joint
            // weight.
            mirrored[sculpt.LeftTwin(static_cast<int>(bone))] += point.influence[bone];
        }
        point.influence = std::move(mirrored);
    }
    for (Face& face : surface.faces) {
        // Mirroring turns a triangle inside out, and swapping two corners restores its outward
        // side.
        std::swap(face.corners[1], face.corners[2]);
    }
    return surface;
}

Engine::Vertex MakeVertex(const SurfacePoint& point, SurfaceColour colour) {
    Engine::Vertex vertex;
    vertex.position = point.position;
    vertex.normal = point.normal;
    // Height is measured downwards from the top of the square: a point at x 0 and y 1.2 maps to
    // (0.7, 0.7) / 1.4, the middle of the map.
    vertex.uv = glm::vec2(point.position.x - BaseMapTopLeft.x, BaseMapTopLeft.y - point.position.y) / BaseMapSide;
    // The fourth byte carries openness instead of transparency. It must lie between 0 and 1 to
    // fit; 0.5 becomes 128.
    vertex.color = {colour.rgb[0], colour.rgb[1], colour.rgb[2], std::uint8_t(std::lround(point.openness * 255))};
    vertex.channel = static_cast<float>(colour.channel);
    return vertex;
}

MaterialSlot SlotOf(const Face& face, const Surface& surface, const Shell& shell) {
    // The first corner decides for the whole face, so a face across the boundary is not split.
    const bool isLeg = shell.legsBelow && surface.points[face.corners[0]].position.y < *shell.legsBelow;
    return isLeg ? MaterialSlot::Leg : shell.slot;
}

Engine::MeshIndex AppendVertex(Engine::SkinnedMesh& skinned, const SurfacePoint& point, SurfaceColour colour) {
    // Vertices and weights grow together, so one index serves both. The check comes before adding,
    // because the index would otherwise wrap and point at the wrong vertex.
    if (skinned.weights.size() >= std::numeric_limits<Engine::MeshIndex>::max()) {
        throw FormatError("The sculpt has more vertices than a mesh can index.");
    }
    skinned.mesh.vertices.push_back(MakeVertex(point, colour));
    skinned.weights.push_back(StrongestBones(point.influence));
    return static_cast<Engine::MeshIndex>(skinned.weights.size() - 1);
}

/// Adds the faces of one material. A point gets a vertex for each colour that meets at it.
void AppendPart(Engine::SkinnedMesh& skinned, const Surface& surface, const Shell& shell, MaterialSlot slot) {
    // Only an optional shell gives its part a name; the others leave it empty.
    Engine::MeshPart part{shell.optional ? shell.name : "", static_cast<int>(slot), {}};
    std::map<std::pair<int, SurfaceColour>, Engine::MeshIndex> vertices;
    for (const Face& face : surface.faces) {
        if (SlotOf(face, surface, shell) != slot) {
            continue;
        }
        for (const int corner : face.corners) {
            // A known pair of point and colour returns its earlier vertex, and a new one is filled
            // in below. Where two colours meet, a point gets two vertices, which keeps the
            // boundary sharp. The map lives for one part, so parts do not share vertices.
            const auto [vertex, isNew] = vertices.try_emplace({corner, face.colour});
            if (isNew) {
                vertex->second = AppendVertex(skinned, surface.points[corner], face.colour);
            }
            part.indices.push_back(vertex->second);
        }
    }
    skinned.mesh.parts.push_back(std::move(part));
}

void AppendShell(Engine::SkinnedMesh& skinned, const Surface& surface, const Sculpt& sculpt, const Shell& shell) {
    AppendPart(skinned, surface, shell, shell.slot);
    if (shell.legsBelow) {
        AppendPart(skinned, surface, shell, MaterialSlot::Leg);
    }
    if (shell.copyToLeft) {
        AppendPart(skinned, MirrorToLeft(surface, sculpt), shell, shell.slot);
    }
}

} // namespace

Engine::SkinnedModel BuildModel(const Sculpt& sculpt) {
    std::vector<std::future<ShellSurfaces>> meshing;
    for (const Shell& shell : sculpt.shells) {
        // The threads read the sculpt and its shells by reference, so neither may change until the
        // results are in.
        meshing.push_back(std::async(std::launch::async, [&] { return MeshShell(sculpt, shell); }));
    }

    Engine::SkinnedModel model;
    model.bones = sculpt.bones;
    Surface body;
    for (std::size_t index = 0; index < sculpt.shells.size(); ++index) {
        // Results are taken in the sculpt's order whichever thread finishes first, which keeps the
        // layout of the model stable. An error raised while meshing is thrown again here.
        ShellSurfaces surfaces = meshing[index].get();
        // For the first shell the body is still empty, so code that dresses a shell must cope with
        // that.
        DressShell(surfaces, sculpt, sculpt.shells[index], body);
        for (std::size_t detail = 0; detail < surfaces.size(); ++detail) {
            AppendShell(model.details[detail], surfaces[detail], sculpt, sculpt.shells[index]);
        }
        if (index == 0) {
            // Moved only after the surfaces have been appended, since the move empties the first
            // one.
            body = std::move(surfaces.front());
        }
    }
    return model;
}

} // namespace Kestrava::Bake
