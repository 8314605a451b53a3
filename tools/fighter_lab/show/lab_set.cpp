/*
 * Places the arena and an orthographic camera for the lab's pictures.
 */
#include "fighter_lab/show/lab_set.h"

#include "presentation/looks/arena/arena.h"

namespace Kestrava::Lab {
namespace {

using namespace Engine;

constexpr float CameraPitch = 15;
constexpr float CameraDistance = 8;
constexpr float ViewHeight = 2.4f;
constexpr int LabArena = 5;

} // namespace

PixelSize CourtSize(int width) {
    // Multiplied before the division, so that little is lost to rounding: a width of 100 gives 62.
    return {width, width * 10 / 16};
}

Camera& BuildLabSet(Scene& scene, const ShowOptions& options) {
    ArenaEnvironment::CreateArena(scene).ApplyArena(LabArena);

    auto& camera = scene.CreateObject("Camera").AddComponent<Camera>();
    // The orthographic size is half the visible height; a zoom of 2 halves it from 1.2 to 0.6.
    camera.orthographicSize = ViewHeight / 2 / options.zoom;
    camera.background = Color::FromRgb(0x16202E);
    Transform& place = camera.GetTransform();
    place.SetRotation(FromEuler({CameraPitch, options.yaw, 0}));
    // Backing off along the view keeps the point at the given height centred whatever the yaw.
    place.SetPosition(WorldUp * options.height - place.Forward() * CameraDistance);
    return camera;
}

} // namespace Kestrava::Lab
