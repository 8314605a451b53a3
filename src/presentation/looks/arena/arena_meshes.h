#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/game_object.h"

// The arena's shapes, made for the fight camera's angle. `arena/README.md` says how their textures are laid out.
namespace Kestrava::ArenaEnvironment {

inline constexpr std::string_view BaseMapProperty = "_BaseMap";
inline constexpr std::string_view BaseColorProperty = "_BaseColor";

/// The canvas, and the three far sides of the fence with their posts: the others would hide the fighters.
Engine::Mesh OctagonMesh();
Engine::Mesh LogotypeMesh();
Engine::Mesh GroundMesh();
Engine::Mesh WallMesh();
Engine::Mesh PropMesh(Engine::Vec3 foot, Engine::Vec2 size);

/// A new child that shows the mesh with the scenery shader.
Engine::GameObject& AddScenery(Engine::GameObject& arena, std::string name, Engine::Mesh mesh,
                               Engine::Texture baseMap = {});

} // namespace Kestrava::ArenaEnvironment
