#include "fighter_lab/checks/stage_view.h"

#include "platform/render/camera.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kestrava::Lab::StageView {
namespace {

/// Half the width that the fight camera frames on a phone: measured on the game's picture at 1080 by 2340, where the
/// two far posts, 2.15 m apart, fill 48% of it.
constexpr float HalfViewWidth = 2.2f;
constexpr float CameraPitch = 15;
constexpr float CameraDistance = 8;

} // namespace

void AddGameCamera(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateObject("GameCamera");
    Engine::Transform& place = object.GetTransform();
    place.SetRotation(Engine::FromEuler({CameraPitch, 0, 0}));
    place.SetPosition(-place.Forward() * CameraDistance);
    const Engine::PixelSize screen = scene.GetDisplay().size;
    object.AddComponent<Engine::Camera>().orthographicSize =
        HalfViewWidth * static_cast<float>(screen.y) / static_cast<float>(screen.x);
}

bool InView(Engine::Vec3 point, float centreX) {
    return std::abs(point.x - centreX) <= HalfViewWidth;
}

} // namespace Kestrava::Lab::StageView
