/*
 * Sets up the fight's camera and the two tagged markers it is fitted to. The position given here
 * is a start: the fitter then adjusts height and size, and the returned controller moves the
 * camera sideways.
 */
#include "presentation/camera/fight_camera.h"

#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "presentation/camera/fight_camera_composition_fitter.h"

namespace Varkos {
namespace {

using namespace Kestrava::Engine;
namespace Tags = Kestrava::Core::FightCompositionTags;

constexpr float Pitch = 15;
constexpr float Distance = 8;
constexpr Color Surround = Color::FromRgb(0x16202E);

// Heights over the canvas's centre. They leave room for the tallest fighter to jump while the offer slot lifts the
// picture.
constexpr float BottomMarkerHeight = -0.16f;
constexpr float TopMarkerHeight = 2.22f;

void AddMarker(Scene& scene, std::string_view tag, float height) {
    GameObject& marker = scene.CreateObject(std::string(tag));
    // The fitter's search goes by this tag.
    marker.SetTag(std::string(tag));
    marker.GetTransform().SetPosition(WorldUp * height);
}

} // namespace

FightCameraController& CreateFightCamera(Scene& scene) {
    AddMarker(scene, Tags::WorldBottomTarget, BottomMarkerHeight);
    AddMarker(scene, Tags::WorldTopTarget, TopMarkerHeight);

    GameObject& object = scene.CreateObject("FightCamera");
    Transform& place = object.GetTransform();
    place.SetRotation(FromEuler({Pitch, 0, 0}));
    // Needs the rotation set first, since Forward depends on it. Backing off along the view line
    // leaves the camera looking at the world's origin.
    place.SetPosition(-place.Forward() * Distance);
    Camera& camera = object.AddComponent<Camera>();
    camera.background = Surround;
    // The fitter keeps a reference to the camera, which must therefore exist first.
    object.AddComponent<FightCameraCompositionFitter>(camera);
    return object.AddComponent<FightCameraController>();
}

} // namespace Varkos
